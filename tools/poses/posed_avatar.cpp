#include "tools/poses/posed_avatar.h"

#include <map>

#include "platform/humanoid/animator.h"
#include "platform/humanoid/body_measures.h"
#include "platform/render/deformation.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"

namespace kelvaro::poses {
namespace {

// Which humanoid bone moves an object: its own, or that of the nearest ancestor that is one (hair and
// skirt joints follow the head and the hips).
class BoneOfObject {
public:
    explicit BoneOfObject(const Avatar& avatar) {
        for (int b = 0; b < kHumanBoneCount; ++b) {
            // Bones the avatar lacks have no object and get no entry.
            if (GameObject* object = avatar.GetBone(BoneAt(b)).Get()) bones_[object] = BoneAt(b);
        }
    }

    std::optional<HumanBodyBones> Find(const GameObject* object) const {
        // The walk starts at the object itself, so a finger joint that is a humanoid bone maps to
        // itself and not to the hand above it.
        for (; object != nullptr; object = object->parent()) {
            if (const auto found = bones_.find(object); found != bones_.end()) return found->second;
        }
        return std::nullopt;
    }

private:
    std::map<const GameObject*, HumanBodyBones> bones_;
};

void AddSkinnedSurface(const render::SkinnedMeshRenderer& renderer, const BoneOfObject& boneOf,
                       std::vector<SurfacePoint>& surface) {
    const render::Mesh& mesh = *renderer.mesh;
    std::vector<glm::mat4> jointMatrices;
    render::ComputeJointMatrices(renderer, jointMatrices);
    std::vector<glm::vec3> positions(mesh.vertexCount());
    std::vector<glm::vec3> normals(mesh.vertexCount());
    // Stored normals serve only when there is one per vertex; otherwise smooth ones are computed.
    // The deformation job takes normals as input, though just the positions are used afterwards.
    const std::vector<glm::vec3> restNormals =
        mesh.normals.size() == mesh.vertexCount() ? mesh.normals : mesh.SmoothNormals();
    const render::ActiveMorphs noMorphs;
    const render::CpuDeformJob job{&mesh, restNormals, &noMorphs, jointMatrices, positions, normals};
    // A mesh that does not pass validation adds no points.
    if (!job.Validate()) return;
    job.Run();

    // Resolved once per joint, since many vertices share a joint and each lookup climbs the object
    // tree.
    std::vector<std::optional<HumanBodyBones>> jointBones;
    for (const Ref<GameObject>& bone : renderer.bones) jointBones.push_back(boneOf.Find(bone.Get()));
    for (size_t v = 0; v < positions.size(); ++v) {
        const glm::vec4& weights = mesh.weights[v];
        // Weights (0.2, 0.5, 0.3, 0) pick slot 1; on a tie the earlier slot wins.
        int strongest = 0;
        for (int i = 1; i < 4; ++i) {
            if (weights[i] > weights[strongest]) strongest = i;
        }
        const size_t joint = mesh.joints[v][strongest];
        // A joint index beyond the renderer's bone list gives a point without a bone.
        surface.push_back({positions[v], joint < jointBones.size() ? jointBones[joint] : std::nullopt});
    }
}

void AddRigidSurface(const render::Renderer& renderer, const BoneOfObject& boneOf,
                     std::vector<SurfacePoint>& surface) {
    // All vertices of a rigid mesh move with its object, so one matrix and one bone serve them
    // all.
    const glm::mat4& toWorld = renderer.gameObject().transform().localToWorldMatrix();
    const std::optional<HumanBodyBones> bone = boneOf.Find(&renderer.gameObject());
    for (const glm::vec3& p : renderer.mesh->positions)
        surface.push_back({glm::vec3(toWorld * glm::vec4(p, 1.0f)), bone});
}

}  // namespace

PosedAvatar::LoadResult PosedAvatar::Load(JobPool& jobs, const std::filesystem::path& path) {
    auto scene = std::make_unique<Scene>();
    auto parsed = vrm::ParseModelFile(path.string());
    if (!parsed) return {nullptr, path.string() + ": " + parsed.error().message};
    auto vrmData = vrm::ReadVrm(*parsed.value());
    if (!vrmData) return {nullptr, path.string() + ": " + vrmData.error().message};
    auto loaded = vrm::AvatarImporter(*scene, jobs, parsed.value(), std::move(vrmData).value()).LoadNow();
    if (!loaded) return {nullptr, path.string() + ": " + loaded.error().message};
    const Animator* animator = loaded.value().root()->GetComponent<Animator>();
    if (animator == nullptr || animator->avatar() == nullptr) {
        return {nullptr, path.string() + ": the humanoid bones do not make a usable avatar"};
    }
    std::shared_ptr<const Avatar> avatar = animator->avatar();
    loaded.value().ShowMeshes();
    return {
        std::unique_ptr<PosedAvatar>(new PosedAvatar(std::move(scene), std::move(loaded).value(), avatar)),
        ""};
}

// Members are initialised in the order the class declares them: `handler_` reads `loaded_`, so it
// must stay declared after it. Destruction runs in reverse, so the scene outlives both.
PosedAvatar::PosedAvatar(std::unique_ptr<Scene> scene, vrm::LoadedAvatar loaded,
                         std::shared_ptr<const Avatar> avatar)
    : scene_(std::move(scene)),
      loaded_(std::move(loaded)),
      avatar_(avatar),
      handler_(avatar, *loaded_.root()) {
    // The poses are written by us alone: the avatar's own animation component stays out of the way.
    loaded_.root()->GetComponent<Animator>()->SetEnabled(false);
    // Bones the avatar lacks are skipped, which leaves their rest joint at the origin.
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (const Transform* bone = avatar_->GetBoneTransform(BoneAt(b))) {
            restRotations_[size_t(b)] = bone->rotation();
            restJoints_[size_t(b)] = bone->position();
        }
    }
    // Must run before the first Apply, or the stored surface would not be the rest pose.
    restSurface_ = Surface();
}

void PosedAvatar::Apply(const HumanPose& pose) {
    handler_.SetHumanPose(pose);
}

glm::vec3 PosedAvatar::Joint(HumanBodyBones bone) const {
    const Transform* transform = avatar_->GetBoneTransform(bone);
    return transform != nullptr ? transform->position() : glm::vec3(0.0f);
}

glm::quat PosedAvatar::TurnSinceRest(HumanBodyBones bone) const {
    const Transform* transform = avatar_->GetBoneTransform(bone);
    if (transform == nullptr) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The conjugate undoes the rest rotation, leaving the turn in scene axes: a bone at 30° about
    // y at rest and now at 75° has turned 45° about y.
    return transform->rotation() * glm::conjugate(restRotations_[size_t(BoneIndex(bone))]);
}

glm::vec3 PosedAvatar::CenterOfMass() const {
    const AvatarFrameMirror& mirror = skeleton().mirror;
    std::array<glm::vec3, kHumanBoneCount> joints{};
    for (int b = 0; b < kHumanBoneCount; ++b) {
        // The body measures work in the avatar frame, so the joints are mirrored into it and the
        // result is mirrored back to scene space.
        if (skeleton().present[size_t(b)]) joints[size_t(b)] = mirror.Apply(Joint(BoneAt(b)));
    }
    // The qualified name selects the free function; unqualified, it would find this method.
    return mirror.Apply(kelvaro::CenterOfMass(skeleton(), joints));
}

std::vector<SurfacePoint> PosedAvatar::Surface() const {
    const BoneOfObject boneOf(*avatar_);
    std::vector<SurfacePoint> surface;
    for (const Ref<render::Renderer>& renderer : loaded_.renderers()) {
        if (!renderer || !renderer->mesh) continue;
        // A skinned renderer whose mesh carries no skinning data takes the rigid path below.
        if (const auto* skinned = dynamic_cast<const render::SkinnedMeshRenderer*>(renderer.Get());
            skinned != nullptr && skinned->mesh->IsSkinned()) {
            AddSkinnedSurface(*skinned, boneOf, surface);
        } else {
            AddRigidSurface(*renderer, boneOf, surface);
        }
    }
    return surface;
}

}  // namespace kelvaro::poses
