#include "apps/kelvaro-render/avatar_staging.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "apps/kelvaro-render/studio.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/clip_json.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_document.h"
#include "platform/vrma/vrma_reader.h"
#include "platform/vrma/vrma_retarget.h"
#include "platform/vrma/vrma_writer.h"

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

const Avatar& HumanoidOf(const StagedAvatar& staged) {
    return *staged.avatar.root()->GetComponent<Animator>()->avatar();
}

bool IsVrmaPath(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".vrma";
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

std::string ReadPose(const std::string& path, StagePose& pose) {
    if (IsVrmaPath(path)) {
        auto file = vrma::ReadVrmaFile(path);
        if (!file) return "cannot read pose " + file.error().message;
        pose = file.value();
        return {};
    }
    auto clip = ReadClipFile(path);
    if (!clip) return "cannot read pose " + path + ": " + clip.error().message;
    HumanPose muscles;
    clip.value().Sample(0.0f, muscles);
    pose = muscles;
    return {};
}

bool ApplyPose(const StagedAvatar& staged, const StagePose& pose) {
    if (!HasHumanoid(staged)) return false;
    GameObject* root = staged.avatar.root();
    HumanPoseHandler handler(root->GetComponent<Animator>()->avatar(), *root);
    if (const auto* file = std::get_if<vrma::VrmaPose>(&pose)) {
        handler.SetHumanPose(vrma::HumanPoseFromVrmaPose(HumanoidOf(staged).skeleton(), *file));
    } else {
        handler.SetHumanPose(std::get<HumanPose>(pose));
    }
    return true;
}

std::string ExportPose(const StagedAvatar& staged, const std::string& path) {
    if (!HasHumanoid(staged)) return "the first avatar has no humanoid skeleton, so no pose to export";
    GameObject* root = staged.avatar.root();
    HumanPoseHandler handler(root->GetComponent<Animator>()->avatar(), *root);
    HumanPose pose;
    handler.GetHumanPose(pose);
    auto written =
        vrma::WriteVrmaFile(path, vrma::VrmaPoseFromHumanPose(HumanoidOf(staged).skeleton(), pose));
    return written ? std::string() : written.error().message;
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
