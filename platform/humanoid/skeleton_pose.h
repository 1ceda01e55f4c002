// Placing a humanoid skeleton: from the bones' local rotations (avatar frame) and where the hips are, the
// root-space placement of every present bone, each child following its parent through the rest offsets.
// Also the working memory that the pose jobs share; the caller owns it, so running a job allocates nothing.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/bone_placement.h"
#include "platform/humanoid/human_bones.h"

namespace kelvaro {

struct HumanSkeleton;

struct SkeletonPoseScratch {
    std::array<glm::vec3, kHumanBoneCount> frameAngles{};
    std::array<glm::quat, kHumanBoneCount> localRotations{};  // avatar frame
    std::array<BonePlacement, kHumanBoneCount> world{};
    std::array<glm::vec3, kHumanBoneCount> joints{};
};

// Fills world (and joints, their positions) for every present bone; other entries are left alone.
void PlaceBones(const HumanSkeleton& skeleton, std::span<const glm::quat, kHumanBoneCount> localRotations,
                const BonePlacement& hipsWorld, std::span<BonePlacement, kHumanBoneCount> world,
                std::span<glm::vec3, kHumanBoneCount> joints);

// The unit quaternion nearest to q, or the identity for one too short to have a direction.
glm::quat NormalizedOrIdentity(const glm::quat& q);

}  // namespace kelvaro
