// The pose lists of each category, one function per category, defined in the files that group them:
// standing_poses.cpp, low_poses.cpp (crouching, kneeling, sitting), floor_poses.cpp (lying) and
// action_poses.cpp. Only pose_table.cpp calls them.
#pragma once

#include <string>
#include <vector>

#include "tools/poses/pose_table.h"

namespace kelvaro::poses {

// The turn that lays a lying or flying body across the view from the front: it lies along the line
// from the avatar's right to its left, and is seen from the side.
inline constexpr float kAcross = 90.0f;

// An angle that turns, tilts or bends towards the given side: the builder's leftward angles as they are
// for the left side, negated for the right, so that one arrangement serves both versions of a pose.
inline float Toward(Side side, float degrees) {
    return side == Side::Left ? degrees : -degrees;
}

// Appends a one-sided pose in both versions, "<name>, left" and then "<name>, right"; build makes the
// version whose leading side (the raised hand, the stepping foot) is the one it is given.
template <typename Build>
void AddBothSides(std::vector<NamedPose>& poses, const std::string& name, Build build) {
    poses.push_back({name + ", left", build(Side::Left)});
    poses.push_back({name + ", right", build(Side::Right)});
}

std::vector<NamedPose> Standing1Poses();
std::vector<NamedPose> Standing2Poses();
std::vector<NamedPose> Standing3Poses();
std::vector<NamedPose> CrouchingPoses();
std::vector<NamedPose> StandingKneePoses();
std::vector<NamedPose> SitPoses();
std::vector<NamedPose> ChairPoses();
std::vector<NamedPose> FalldownPoses();
std::vector<NamedPose> SleepyPoses();
std::vector<NamedPose> GymnasticPoses();
std::vector<NamedPose> RestPoses();
std::vector<NamedPose> GroundPoses();
std::vector<NamedPose> TreadOnPoses();
std::vector<NamedPose> ApologizePoses();
std::vector<NamedPose> GrabPoses();
std::vector<NamedPose> JumpPoses();
std::vector<NamedPose> FlyPoses();

}  // namespace kelvaro::poses
