// Measures a pose as it stands on an avatar, and judges it against what its category promises:
//   - the floor: the lowest point of the surface (0 is the floor) and which parts touch it;
//   - balance: how far inside the outline of the floor contacts the centre of mass lies;
//   - the torso: how deep any point of the forearms, hands, shins or feet reaches into the torso core
//     (torso_core.h), so that no limb passes through the body.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/poses/pose_categories.h"
#include "tools/poses/posed_avatar.h"
#include "tools/poses/torso_core.h"

namespace kelvaro::poses {

// Points this close above the lowest one touch the floor.
inline constexpr float kContactBand = 0.01f;
// How far the lowest point of a grounded pose may miss the floor, up or down.
inline constexpr float kFloorTolerance = 0.01f;
// The least height of a pose in the air.
inline constexpr float kAirborneClearance = 0.03f;
// How far the centre of mass may lie outside the contacts' outline (the shoe soles are not all flat).
inline constexpr float kBalanceTolerance = 0.01f;
// The least torso depth of a limb point: 1 is the torso's outline; a hand resting on the body may
// press a little into its soft outline, but not further.
inline constexpr float kLeastTorsoDepth = 0.8f;

struct PoseInspection {
    float lowest = 0.0f;         // metres above the floor
    bool onlyFeetTouch = false;  // every contact point belongs to a foot or its toes
    float balance = 0.0f;        // signed distance of the centre of mass inside the contacts' outline
    float torsoDepth = 2.0f;     // the smallest depth of a limb point in the torso core
    std::string deepestLimb;     // the bone of that point
};

// Of the pose the avatar holds now.
PoseInspection InspectPose(const PosedAvatar& avatar, const TorsoCore& torso);

// The height of the lowest point of a surface.
float LowestPoint(std::span<const SurfacePoint> surface);
// Where the points within kContactBand of the lowest one lie on the floor (scene x and z).
std::vector<glm::vec2> FloorContacts(std::span<const SurfacePoint> surface, float lowest);
bool IsFootBone(HumanBodyBones bone);  // a foot or its toes

// What is wrong with the pose for its category's grounding, one line each; empty when nothing.
std::vector<std::string> PoseProblems(const PoseInspection& inspection, Grounding grounding);

}  // namespace kelvaro::poses
