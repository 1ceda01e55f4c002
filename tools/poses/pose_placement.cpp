#include "tools/poses/pose_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tools/poses/pose_inspection.h"
#include "tools/poses/support_polygon.h"

namespace kelvaro::poses {
namespace {

using enum HumanBodyBones;

constexpr int kStanceRounds = 16;
constexpr float kSettleStepDegrees = 1.5f;
// Halvings of a settling step that went over, to find where the body rests on both ends.
constexpr int kSettleSplitRounds = 12;
constexpr int kLevellingRounds = 8;
constexpr int kHipsRounds = 3;
// Balancing aims this far inside the outline, so that the result is not left on the edge.
constexpr float kBalanceAim = 0.015f;
// Feet whose lowest points differ by less than this stand level.
constexpr float kLevelFeet = 0.002f;

// The lowest point of the left and of the right foot (with its toes).
std::array<float, 2> LowestFootPoints(const std::vector<SurfacePoint>& surface) {
    std::array<float, 2> lowest = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const SurfacePoint& point : surface) {
        if (!point.bone || !IsFootBone(*point.bone)) continue;
        const bool left = point.bone == LeftFoot || point.bone == LeftToes;
        lowest[left ? 0 : 1] = std::min(lowest[left ? 0 : 1], point.position.y);
    }
    return lowest;
}

// The pose being placed: the builder's, turned so that the hips lie as the builder's body turn says
// (`hipsCorrection`), and then by the balancing tilt; both in the avatar frame.
struct Placement {
    PoseBuilder builder;
    glm::quat hipsCorrection{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};

    HumanPose Pose() const {
        HumanPose pose = builder.Build();
        pose.bodyRotation = glm::normalize(tilt * hipsCorrection * pose.bodyRotation);
        return pose;
    }
};

// A pose's body rotation turns the average of the upper and the lower body, so bending the trunk forward
// would tip the legs back. The builder's body turn means the hips: this finds the correction that
// turns the hips (and the legs below them) exactly that way.
void TurnHipsAsBuilt(PosedAvatar& avatar, Placement& placement) {
    const AvatarFrameMirror& mirror = avatar.skeleton().mirror;
    const glm::quat wanted = mirror.Apply(placement.builder.Build().bodyRotation);
    for (int round = 0; round < kHipsRounds; ++round) {
        avatar.Apply(placement.Pose());
        const glm::quat error = wanted * glm::conjugate(avatar.TurnSinceRest(Hips));
        placement.hipsCorrection = glm::normalize(mirror.Apply(error) * placement.hipsCorrection);
    }
}

// Bends the leg of the lower foot until both feet reach equally low.
void LevelFeet(PosedAvatar& avatar, Placement& placement) {
    const auto gap = [&](const PoseBuilder& builder, Side lower) {
        Placement trial = placement;
        trial.builder = builder;
        avatar.Apply(trial.Pose());
        const std::array<float, 2> feet = LowestFootPoints(avatar.Surface());
        return lower == Side::Left ? feet[0] - feet[1] : feet[1] - feet[0];
    };
    avatar.Apply(placement.Pose());
    const std::array<float, 2> feet = LowestFootPoints(avatar.Surface());
    if (std::abs(feet[0] - feet[1]) < kLevelFeet) return;
    const Side lower = feet[0] < feet[1] ? Side::Left : Side::Right;
    // Secant steps on the extra bend, from none and a small guess.
    float bendA = 0.0f, gapA = gap(placement.builder, lower);
    float bendB = 4.0f, gapB = gap(PoseBuilder(placement.builder).BendLeg(lower, bendB), lower);
    for (int round = 0; round < kLevellingRounds && std::abs(gapB) >= kLevelFeet && gapB != gapA; ++round) {
        const float next =
            std::clamp(bendB - gapB * (bendB - bendA) / (gapB - gapA), 0.0f, kMaxFootLevellingDegrees);
        bendA = bendB;
        gapA = gapB;
        bendB = next;
        gapB = gap(PoseBuilder(placement.builder).BendLeg(lower, bendB), lower);
    }
    placement.builder.BendLeg(lower, bendB);
}

// What the pose rests on: the outline of its floor contacts, and the centre of mass above them.
struct Support {
    float inside = 0.0f;       // signed distance of the centre inside the outline
    glm::vec3 toCentre{0.0f};  // from the nearest point of the outline to the centre, on the floor
    float centreHeight = 0.0f;
};

Support FindSupport(PosedAvatar& avatar, const Placement& placement) {
    avatar.Apply(placement.Pose());
    const std::vector<SurfacePoint> surface = avatar.Surface();
    const float lowest = LowestPoint(surface);
    Support support;
    const SupportPolygon outline(FloorContacts(surface, lowest));
    const glm::vec3 centre = avatar.CenterOfMass();
    const glm::vec2 centreOnFloor(centre.x, centre.z);
    support.inside = outline.SignedDistance(centreOnFloor);
    const glm::vec2 toCentre = centreOnFloor - outline.Nearest(centreOnFloor);
    support.toCentre = {toCentre.x, 0.0f, toCentre.y};
    support.centreHeight = centre.y - lowest;
    return support;
}

// A standing pose whose stance is off: turn the body about its centre of mass so that the
// points beneath it move along `toCentre`, until the feet are under the centre and a little past the
// edge.
void TipStance(const Support& support, const AvatarFrameMirror& mirror, Placement& placement) {
    const float distance = glm::length(support.toCentre);
    if (distance <= 0.0f || support.centreHeight <= 0.0f) return;
    const glm::vec3 direction = support.toCentre / distance;
    const float angle = (distance + kBalanceAim) / support.centreHeight;
    // Turning about (direction × up) moves the points below the centre along `direction`.
    const glm::quat turn = glm::angleAxis(angle, glm::cross(direction, glm::vec3(0, 1, 0)));
    placement.tilt = glm::normalize(mirror.Apply(turn) * placement.tilt);
}

// A pose resting on the floor would roll over the edge of what it rests on, towards its centre of
// mass: one small step of that fall.
void SettleStep(const Support& support, const AvatarFrameMirror& mirror, Placement& placement) {
    const float distance = glm::length(support.toCentre);
    if (distance <= 0.0f) return;
    const glm::vec3 direction = support.toCentre / distance;
    const float angle = glm::radians(kSettleStepDegrees);
    // Turning about (up × direction) lowers the side of the body where the centre lies.
    const glm::quat turn = glm::angleAxis(angle, glm::cross(glm::vec3(0, 1, 0), direction));
    placement.tilt = glm::normalize(mirror.Apply(turn) * placement.tilt);
}

// A settling step that went over: the body lay on one end of it before (a face-down body on its hips,
// falling towards its head) and on the other end after, each time with the centre of mass beyond the
// end it lay on. In between it rests on both ends, with the centre between them; a whole step lifts
// one end more than the contact band, so equal steps would rock from one end to the other for ever.
// Splits the step until the body rests, or as near as the halvings come; returns the part of the step
// kept, from 0 to 1, and leaves that turn in `placement`.
float SplitOvershoot(PosedAvatar& avatar, const glm::quat& before, const glm::vec3& falling,
                     Placement& placement) {
    const glm::quat after = placement.tilt;
    float still = 0.0f, over = 1.0f, part = 1.0f;
    for (int round = 0; round < kSettleSplitRounds; ++round) {
        part = 0.5f * (still + over);
        placement.tilt = glm::slerp(before, after, part);
        const Support support = FindSupport(avatar, placement);
        if (support.inside >= 0.0f) break;
        (glm::dot(support.toCentre, falling) > 0.0f ? still : over) = part;
    }
    return part;
}

// Tips a standing pose, or settles a resting one, until its centre of mass is above what it rests on;
// how far that turned it, in degrees. Settling falls by steps that all lower the side of the centre,
// so their sum says how far; tipping a stance may step past the balance and back, so there the
// resulting turn is what counts.
float Balance(PosedAvatar& avatar, Placement& placement, bool standing, bool levelFeet) {
    const AvatarFrameMirror& mirror = avatar.skeleton().mirror;
    const int rounds = standing ? kStanceRounds : int(kMaxSettleDegrees / kSettleStepDegrees);
    float settleSteps = 0.0f;
    glm::vec3 falling{0.0f};  // where the last settling step lowered the body, on the floor
    glm::quat beforeStep = placement.tilt;
    for (int round = 0; round < rounds; ++round) {
        const Support support = FindSupport(avatar, placement);
        if (support.inside >= 0.0f) break;
        if (standing) {
            TipStance(support, mirror, placement);
        } else if (glm::dot(support.toCentre, falling) < 0.0f) {
            // The centre now lies back the other way: the step went over the resting turn. Where it
            // rests on both ends the centre may still lie to one side of them, so settling goes on.
            settleSteps += SplitOvershoot(avatar, beforeStep, falling, placement) - 1.0f;
            falling = glm::vec3(0.0f);
        } else {
            falling = support.toCentre;
            beforeStep = placement.tilt;
            SettleStep(support, mirror, placement);
            settleSteps += 1.0f;
        }
        if (levelFeet) LevelFeet(avatar, placement);
    }
    if (!standing) return settleSteps * kSettleStepDegrees;
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(placement.tilt.w))));
}

// The pose with its lowest point `height` above the floor, left on the avatar.
HumanPose AtHeight(PosedAvatar& avatar, const Placement& placement, float height) {
    HumanPose pose = placement.Pose();
    avatar.Apply(pose);
    pose.bodyPosition.y += (height - LowestPoint(avatar.Surface())) / avatar.skeleton().humanScale;
    avatar.Apply(pose);
    return pose;
}

}  // namespace

PlacedPose PlacePose(PosedAvatar& avatar, const PoseBuilder& builder, Grounding grounding) {
    Placement placement{builder};
    TurnHipsAsBuilt(avatar, placement);
    const bool standing =
        grounding == Grounding::Standing || (grounding == Grounding::Resting && builder.onFeet());
    const bool levelFeet = standing && !builder.oneFoot();
    if (levelFeet) LevelFeet(avatar, placement);
    float tilt = 0.0f;
    if (grounding == Grounding::Standing || grounding == Grounding::Resting) {
        const Placement asBuilt = placement;
        tilt = Balance(avatar, placement, standing, levelFeet);
        // Too far off balance to fix by turning: keep it as built and let the inspection say so.
        if (tilt > (standing ? kMaxStanceTiltDegrees : kMaxSettleDegrees)) placement = asBuilt;
    }
    const float height = grounding == Grounding::Airborne ? builder.liftMetres() : 0.0f;
    return {AtHeight(avatar, placement, height), tilt};
}

}  // namespace kelvaro::poses
