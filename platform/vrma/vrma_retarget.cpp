#include "platform/vrma/vrma_retarget.h"

#include <array>

#include "platform/humanoid/read_pose_job.h"
#include "platform/humanoid/skeleton_pose.h"
#include "platform/humanoid/write_pose_job.h"

namespace kelvaro::vrma {
namespace {

constexpr int kHips = BoneIndex(HumanBodyBones::Hips);

// Avatar frame (x right, y up, z forward) ↔ VRM 1.0 model space (x left, y up, z forward).
const AvatarFrameMirror kModelSpace(AvatarFacing::PositiveZ);

// Every present bone's placement in the avatar frame when the bones take these avatar-frame local
// rotations and the hips this local position.
std::array<BonePlacement, kHumanBoneCount> Place(const HumanSkeleton& skeleton,
                                                 const std::array<glm::quat, kHumanBoneCount>& locals,
                                                 const glm::vec3& hipsLocalPosition) {
    std::array<BonePlacement, kHumanBoneCount> world{};
    std::array<glm::vec3, kHumanBoneCount> joints{};
    const BonePlacement hipsLocal{hipsLocalPosition, locals[kHips], skeleton.restLocal[kHips].scale};
    PlaceBones(skeleton, locals, skeleton.parentOffset[kHips] * hipsLocal, world, joints);
    return world;
}

std::array<BonePlacement, kHumanBoneCount> PlaceRest(const HumanSkeleton& skeleton) {
    std::array<glm::quat, kHumanBoneCount> locals{};
    for (int b = 0; b < kHumanBoneCount; ++b) locals[b] = skeleton.restLocal[b].rotation;
    return Place(skeleton, locals, skeleton.restLocal[kHips].position);
}

}  // namespace

VrmaPose VrmaPoseFromHumanPose(const HumanSkeleton& skeleton, const HumanPose& pose) {
    SkeletonPoseScratch scratch;
    std::array<glm::quat, kHumanBoneCount> locals{};
    glm::vec3 hipsPosition{0.0f};
    WritePoseJob{&skeleton, &pose, &scratch, locals, &hipsPosition}.Run();
    // The job writes the root's own space; the placing below works in the avatar frame.
    for (glm::quat& local : locals) local = skeleton.mirror.Apply(local);
    const auto posed = Place(skeleton, locals, skeleton.mirror.Apply(hipsPosition));
    const auto rest = PlaceRest(skeleton);

    VrmaPose out;
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (!skeleton.present[b]) continue;
        out.present[b] = true;
        out.restPosition[b] = kModelSpace.Apply(rest[b].position);
        out.turn[b] = kModelSpace.Apply(glm::normalize(posed[b].rotation * glm::conjugate(rest[b].rotation)));
    }
    out.hipsPosition = kModelSpace.Apply(posed[kHips].position);
    return out;
}

HumanPose HumanPoseFromVrmaPose(const HumanSkeleton& skeleton, const VrmaPose& pose) {
    const auto rest = PlaceRest(skeleton);
    std::array<glm::quat, kHumanBoneCount> turns{};
    std::array<glm::quat, kHumanBoneCount> posed{};
    std::array<glm::quat, kHumanBoneCount> locals{};
    for (HumanBodyBones bone : ParentFirstBoneOrder()) {
        const int b = BoneIndex(bone);
        if (!skeleton.present[b]) continue;
        const bool own = pose.present[b] || b == kHips;
        turns[b] = own ? kModelSpace.Apply(pose.turn[b]) : turns[skeleton.parent[b]];
        posed[b] = turns[b] * rest[b].rotation;
        const glm::quat parent = b == kHips ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : posed[skeleton.parent[b]];
        locals[b] = glm::normalize(glm::conjugate(parent * skeleton.parentOffset[b].rotation) * posed[b]);
    }

    const glm::vec3 fileRestHips = kModelSpace.Apply(pose.restPosition[kHips]);
    const float ratio = fileRestHips.y > 1e-3f ? rest[kHips].position.y / fileRestHips.y : 1.0f;
    const glm::vec3 hipsWorld =
        rest[kHips].position + ratio * (kModelSpace.Apply(pose.hipsPosition) - fileRestHips);
    const glm::vec3 hipsLocal = skeleton.parentOffset[kHips].Inverse().TransformPoint(hipsWorld);

    // The job reads the root's own space.
    for (int b = 0; b < kHumanBoneCount; ++b) locals[b] = skeleton.mirror.Apply(locals[b]);
    const glm::vec3 hipsInRoot = skeleton.mirror.Apply(hipsLocal);
    SkeletonPoseScratch scratch;
    HumanPose out;
    ReadPoseJob{&skeleton, locals, &hipsInRoot, &scratch, &out}.Run();
    return out;
}

}  // namespace kelvaro::vrma
