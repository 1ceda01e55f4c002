/*
 * Reduces the surface and centre of mass of the avatar's current pose to a few measures, then
 * turns those measures into messages. InspectPose samples the surface once and takes the lowest
 * point first, because the contact tests are relative to it. PoseProblems works from the stored
 * measures and the grounding alone, without the avatar. Nothing here applies a pose, so the caller
 * must have put it on the avatar beforehand.
 */
#include "tools/poses/pose_inspection.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "tools/poses/support_polygon.h"

namespace kelvaro::poses {
namespace {

using enum HumanBodyBones;

// Forearms, hands with their fingers, shins and feet: the parts that can be put through the body.
bool IsLimbEnd(HumanBodyBones bone) {
    // Relies on the finger bones of both hands having consecutive indices, from the left thumb to
    // the right little finger.
    const bool fingers =
        BoneIndex(bone) >= BoneIndex(LeftThumbProximal) && BoneIndex(bone) <= BoneIndex(RightLittleDistal);
    return fingers || IsFootBone(bone) || bone == LeftLowerArm || bone == RightLowerArm || bone == LeftHand ||
           bone == RightHand || bone == LeftLowerLeg || bone == RightLowerLeg;
}

// `format` must hold exactly one floating-point conversion; text beyond 159 characters is cut off.
std::string Format(const char* format, float value) {
    char text[160];
    std::snprintf(text, sizeof text, format, double(value));
    return text;
}

}  // namespace

PoseInspection InspectPose(const PosedAvatar& avatar, const TorsoCore& torso) {
    const std::vector<SurfacePoint> surface = avatar.Surface();
    PoseInspection inspection;
    inspection.lowest = LowestPoint(surface);
    // A point in the contact band that follows no bone counts as something other than a foot.
    inspection.onlyFeetTouch = std::all_of(surface.begin(), surface.end(), [&](const SurfacePoint& point) {
        return point.position.y > inspection.lowest + kContactBand || (point.bone && IsFootBone(*point.bone));
    });
    const glm::vec3 centre = avatar.CenterOfMass();
    inspection.balance =
        SupportPolygon(FloorContacts(surface, inspection.lowest)).SignedDistance({centre.x, centre.z});

    for (const SurfacePoint& point : surface) {
        if (!point.bone || !IsLimbEnd(*point.bone)) continue;
        // Smaller means deeper. Points without a depth are skipped, and if none is below the
        // initial 2.0 the limb name stays empty.
        if (const auto depth = torso.Depth(avatar, point.position); depth && *depth < inspection.torsoDepth) {
            inspection.torsoDepth = *depth;
            inspection.deepestLimb = HumanBoneName(*point.bone);
        }
    }
    return inspection;
}

float LowestPoint(std::span<const SurfacePoint> surface) {
    // An empty surface yields the largest float.
    float lowest = std::numeric_limits<float>::max();
    for (const SurfacePoint& point : surface) lowest = std::min(lowest, point.position.y);
    return lowest;
}

std::vector<glm::vec2> FloorContacts(std::span<const SurfacePoint> surface, float lowest) {
    std::vector<glm::vec2> contacts;
    for (const SurfacePoint& point : surface) {
        // Measured from the lowest point, not from the floor, so a pose in the air has contacts
        // too: with the lowest at 0.25, points up to about 0.26 count.
        if (point.position.y <= lowest + kContactBand)
            contacts.push_back({point.position.x, point.position.z});
    }
    return contacts;
}

bool IsFootBone(HumanBodyBones bone) {
    return bone == LeftFoot || bone == RightFoot || bone == LeftToes || bone == RightToes;
}

std::vector<std::string> PoseProblems(const PoseInspection& inspection, Grounding grounding) {
    std::vector<std::string> problems;
    if (grounding == Grounding::Airborne) {
        if (inspection.lowest < kAirborneClearance) {
            problems.push_back(
                Format("in the air, yet its lowest point is only %.3f m above the floor", inspection.lowest));
        }
    } else if (std::abs(inspection.lowest) > kFloorTolerance) {
        problems.push_back(Format("its lowest point is %.3f m from the floor", inspection.lowest));
    }
    if ((grounding == Grounding::Standing || grounding == Grounding::Chair) && !inspection.onlyFeetTouch) {
        problems.push_back("something other than the feet touches the floor");
    }
    // Balance is negative outside the outline: -0.03 is reported as 0.030 m outside, while -0.005
    // is tolerated. Chair poses are exempt, as their seat is not part of the contacts.
    if ((grounding == Grounding::Standing || grounding == Grounding::Resting) &&
        inspection.balance < -kBalanceTolerance) {
        problems.push_back(
            Format("the centre of mass is %.3f m outside what the body rests on", -inspection.balance));
    }
    // Checked for every grounding.
    if (inspection.torsoDepth < kLeastTorsoDepth) {
        problems.push_back(inspection.deepestLimb +
                           Format(" goes into the torso (depth %.2f of its outline)", inspection.torsoDepth));
    }
    return problems;
}

}  // namespace kelvaro::poses
