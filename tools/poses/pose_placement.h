// Puts a built pose on the avatar the way its category meets the floor, and returns the placed pose:
//   - a standing pose (of a standing category, or one the builder says stands on its feet) has both
//     feet brought down onto the floor (the leg whose foot reaches lower bends a little), unless the
//     builder says it stands on one foot;
//   - a pose that rests on the floor (standing, kneeling, sitting, lying) is turned until its centre of
//     mass lies above the outline of what it touches the floor with, so that it would not fall over:
//     a standing pose has its stance tipped under the centre; one resting on other parts rolls over
//     the edge towards the centre, as it would when let go, until it rests; a step that rolls it from
//     one end onto the other (a face-down body from its hips onto its head) is split until it rests on
//     both. Chair poses rest on a seat that is not there and are not turned;
//   - every grounded pose is then lowered or raised until its lowest point touches the floor; a pose in
//     the air is raised until its lowest point is the builder's lift above it.
// The horizontal place of the centre of mass stays where the builder put it (above the root).
#pragma once

#include "platform/humanoid/human_pose.h"
#include "tools/poses/pose_builder.h"
#include "tools/poses/pose_categories.h"
#include "tools/poses/posed_avatar.h"

namespace kelvaro::poses {

// The most that balancing tips a standing pose or lets a resting one roll, and that bringing the feet
// down bends a leg.
inline constexpr float kMaxStanceTiltDegrees = 20.0f;
inline constexpr float kMaxSettleDegrees = 60.0f;
inline constexpr float kMaxFootLevellingDegrees = 40.0f;

struct PlacedPose {
    HumanPose pose;
    float tiltDegrees = 0.0f;  // how far balancing turned it
};

// Leaves the placed pose on the avatar.
PlacedPose PlacePose(PosedAvatar& avatar, const PoseBuilder& builder, Grounding grounding);

}  // namespace kelvaro::poses
