// Where the body is and how it is turned, measured from joint positions alone (avatar frame, root space):
//   - the centre of mass: a mass-weighted mean of one point per bone (default human mass shares);
//   - the body orientation: "up" from the hip joints to the shoulder joints (the upper arms), "right"
//     across both, forward from the two.
// The bone masses are also what the skeleton builder stores per avatar.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/humanoid/human_bones.h"

namespace kelvaro {

struct HumanSkeleton;

// The share of a normally proportioned body's mass that this bone carries (0 for eyes, jaw, fingers).
float DefaultBoneMass(HumanBodyBones bone);

glm::vec3 CenterOfMass(const HumanSkeleton& skeleton, std::span<const glm::vec3, kHumanBoneCount> joints);
glm::quat BodyOrientation(std::span<const glm::vec3, kHumanBoneCount> joints);

}  // namespace kelvaro
