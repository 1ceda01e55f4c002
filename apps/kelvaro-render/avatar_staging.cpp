#include "apps/kelvaro-render/avatar_staging.h"

#include <algorithm>

#include "apps/kelvaro-render/studio.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/clip_json.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_document.h"

namespace kelvaro::render_app {
namespace {

constexpr float kGapBetweenAvatars = 0.15f;  // metres

render::Bounds AvatarBounds(const vrm::LoadedAvatar& avatar) {
    render::Bounds box;
    for (const Ref<render::Renderer>& renderer : avatar.renderers()) {
        if (renderer) box.Encapsulate(render::CurrentWorldBounds(*renderer));
    }
    return box;
}

// An avatar has a humanoid skeleton.
bool HasHumanoid(const StagedAvatar& staged) {
    GameObject* root = staged.avatar.root();
    const auto* animator = root != nullptr ? root->GetComponent<Animator>() : nullptr;
    return animator != nullptr && animator->avatar();
}

}  // namespace

std::string LoadAvatar(Scene& scene, JobPool& jobs, const std::string& path, StagedAvatar& staged) {
    auto parsed = vrm::ParseModelFile(path);
    if (!parsed) return "cannot load avatar " + path + ": " + parsed.error().message;
    auto vrm = vrm::ReadVrm(*parsed.value());
    std::optional<vrm::VrmDocument> data;
    if (vrm) {
        data = std::move(vrm.value());
    } else if (vrm.error().code != vrm::LoadErrorCode::NotVrm) {
        return "cannot load avatar " + path + ": " + vrm.error().message;
    }
    // Every VRM root faces −Z (the loader turns VRM 1.0 models so).
    staged.facesMinusZ = data.has_value();
    vrm::AvatarImporter importer(scene, jobs, parsed.value(), std::move(data));
    auto loaded = importer.LoadNow();
    if (!loaded) return "cannot load avatar " + path + ": " + loaded.error().message;
    staged.avatar = std::move(loaded.value());
    staged.avatar.ShowMeshes();
    staged.avatar.EnableUpdateWhenOffscreen();
    return {};
}

std::string ReadPose(const std::string& clipPath, HumanPose& pose) {
    auto clip = ReadClipFile(clipPath);
    if (!clip) return "cannot read pose " + clipPath + ": " + clip.error().message;
    clip.value().Sample(0.0f, pose);
    return {};
}

bool ApplyPose(const StagedAvatar& staged, const HumanPose& pose) {
    if (!HasHumanoid(staged)) return false;
    GameObject* root = staged.avatar.root();
    HumanPoseHandler handler(root->GetComponent<Animator>()->avatar(), *root);
    handler.SetHumanPose(pose);
    return true;
}

void PlaceFloorUnder(Scene& scene, const std::vector<StagedAvatar>& avatars, const render::Bounds& row) {
    if (std::any_of(avatars.begin(), avatars.end(), HasHumanoid)) PlaceFloor(scene, row.min.y);
}

render::Bounds StandInRow(const std::vector<StagedAvatar>& avatars) {
    std::vector<render::Bounds> boxes;
    float rowWidth = 0.0f;
    for (const StagedAvatar& staged : avatars) {
        GameObject* root = staged.avatar.root();
        if (staged.facesMinusZ) root->transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::World);
        boxes.push_back(AvatarBounds(staged.avatar));
        rowWidth += boxes.back().size().x;
    }
    rowWidth += kGapBetweenAvatars * float(avatars.size() - 1);

    render::Bounds all;
    float left = -rowWidth * 0.5f;
    for (size_t i = 0; i < avatars.size(); ++i) {
        const render::Bounds& box = boxes[i];
        const glm::vec3 shift(left + box.size().x * 0.5f - box.center().x, 0.0f, -box.center().z);
        Transform& t = avatars[i].avatar.root()->transform();
        t.SetPosition(t.position() + shift);
        render::Bounds moved = box;
        moved.min += shift;
        moved.max += shift;
        all.Encapsulate(moved);
        left += box.size().x + kGapBetweenAvatars;
    }
    return all;
}

}  // namespace kelvaro::render_app
