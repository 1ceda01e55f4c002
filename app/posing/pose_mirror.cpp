#include "app/posing/pose_mirror.h"

#include <array>
#include <utility>

namespace kelvaro {
namespace {

using M = Muscle_TYPE;

// The first muscle and the count of each left block whose right twin follows in the same order.
struct SideBlock {
    M firstLeft;
    M firstRight;
    int count;
};

constexpr std::array<SideBlock, 4> kSideBlocks{{
    {M::LeftEyeDownUp, M::RightEyeDownUp, 2},
    {M::LeftUpperLegFrontBack, M::RightUpperLegFrontBack, 8},
    {M::LeftShoulderDownUp, M::RightShoulderDownUp, 9},
    {M::LeftThumb1Stretched, M::RightThumb1Stretched, 20},
}};

constexpr std::array<M, 11> kSidewaysMuscles{
    M::SpineLeftRight,      M::SpineTwistLeftRight,      M::ChestLeftRight,    M::ChestTwistLeftRight,
    M::UpperChestLeftRight, M::UpperChestTwistLeftRight, M::NeckTiltLeftRight, M::NeckTurnLeftRight,
    M::HeadTiltLeftRight,   M::HeadTurnLeftRight,        M::JawLeftRight,
};

float& MuscleOf(HumanPose& pose, int index) {
    return pose.muscles[static_cast<size_t>(index)];
}

}  // namespace

HumanPose MirrorPose(const HumanPose& pose) {
    HumanPose mirrored = pose;
    for (const SideBlock& block : kSideBlocks) {
        for (int i = 0; i < block.count; ++i) {
            std::swap(MuscleOf(mirrored, MuscleIndex(block.firstLeft) + i),
                      MuscleOf(mirrored, MuscleIndex(block.firstRight) + i));
        }
    }
    for (const M muscle : kSidewaysMuscles) MuscleOf(mirrored, MuscleIndex(muscle)) *= -1.0f;
    mirrored.bodyPosition.x = -pose.bodyPosition.x;
    mirrored.bodyRotation.y = -pose.bodyRotation.y;
    mirrored.bodyRotation.z = -pose.bodyRotation.z;
    return mirrored;
}

}  // namespace kelvaro
