/*
 * Turns body angles in degrees into muscle values and keeps the angles needed to level the feet
 * later. The setters shift an angle from the T-pose to the zero pose and hand it to SetAngle,
 * which scales it by the muscle's range; Muscle then clamps it and notes whether it was cut.
 * Finger shapes are muscle values already and go straight to Muscle. Leg angles and body pitch are
 * also recorded, because BendLeg and Finished work from them. Flat feet wait until Build or
 * clampedMuscles calls Finished, so leg and Body calls may still follow FlatFoot.
 */
#include "tools/poses/pose_builder.h"

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro::poses {
namespace {

using enum Muscle_TYPE;

// Distances between a left muscle and its right twin in Muscle_TYPE order.
constexpr int kLegOffset = MuscleIndex(RightUpperLegFrontBack) - MuscleIndex(LeftUpperLegFrontBack);
constexpr int kArmOffset = MuscleIndex(RightShoulderDownUp) - MuscleIndex(LeftShoulderDownUp);
// Sided picks between the leg and arm offsets; this one is added by Fingers itself, since Sided
// does not handle finger muscles.
constexpr int kFingerOffset = MuscleIndex(RightThumb1Stretched) - MuscleIndex(LeftThumb1Stretched);

// Where the zero pose (all muscles 0) holds the limbs, seen from the T-pose: thighs 30° forward, knees
// and elbows bent 80°, arms 40° down and 30° forward.
constexpr float kZeroThighForward = 30.0f;
constexpr float kZeroKneeBend = 80.0f;
constexpr float kZeroArmDown = 40.0f;
constexpr float kZeroArmForward = 30.0f;
constexpr float kZeroElbowBend = 80.0f;

// How trunk and neck bends are shared between their bones.
constexpr float kSpineShare = 0.4f, kChestShare = 0.4f, kUpperChestShare = 0.2f;
// Like the trunk shares, these add up to 1, so the bones together turn by the full angle: a nod of
// 20° is 8° in the neck and 12° in the head.
constexpr float kNeckShare = 0.4f, kHeadShare = 0.6f;

// One finger's muscles: 1, 2 and 3 Stretched (+1 straight, −1 curled) and Spread (+1 apart).
struct FingerMuscles {
    // The rows in ShapeMuscles follow this field order, which differs from the muscle order, where
    // spread comes second; Fingers maps one to the other.
    float proximal, intermediate, distal, spread;
};

// Thumb, index, middle, ring, little.
using HandMuscles = std::array<FingerMuscles, 5>;

HandMuscles ShapeMuscles(HandShape shape) {
    constexpr FingerMuscles kStraight{0.65f, 0.8f, 0.8f, 0.0f};
    constexpr FingerMuscles kCurled{-0.8f, -1.0f, -0.8f, 0.0f};
    switch (shape) {
        case HandShape::Relaxed:
            return {{{0.1f, 0.1f, 0.3f, 0.3f},
                     {0.35f, 0.4f, 0.4f, 0.0f},
                     {0.25f, 0.3f, 0.35f, 0.0f},
                     {0.15f, 0.25f, 0.3f, 0.0f},
                     {0.05f, 0.2f, 0.3f, 0.1f}}};
        case HandShape::Open:
            return {{{0.3f, 0.4f, 0.6f, 0.6f},
                     {0.65f, 0.8f, 0.8f, 0.4f},
                     {0.65f, 0.8f, 0.8f, 0.2f},
                     {0.65f, 0.8f, 0.8f, 0.2f},
                     {0.65f, 0.8f, 0.8f, 0.5f}}};
        case HandShape::Flat:
            return {{{0.2f, -0.2f, 0.6f, 0.6f},
                     {0.65f, 0.8f, 0.8f, -0.5f},
                     {0.65f, 0.8f, 0.8f, -0.6f},
                     {0.65f, 0.8f, 0.8f, -0.6f},
                     {0.65f, 0.8f, 0.8f, -0.5f}}};
        case HandShape::Fist:
            return {{{-0.5f, -0.3f, -0.6f, -0.6f}, kCurled, kCurled, kCurled, kCurled}};
        case HandShape::Point:
            return {{{-0.5f, -0.3f, -0.6f, -0.6f}, kStraight, kCurled, kCurled, kCurled}};
        case HandShape::Peace:
            return {{{-0.5f, -0.3f, -0.6f, -0.6f},
                     {0.65f, 0.8f, 0.8f, 0.8f},
                     {0.65f, 0.8f, 0.8f, -1.0f},
                     kCurled,
                     kCurled}};
        case HandShape::Grip:
            return {{{-0.2f, 0.0f, -0.3f, -0.2f},
                     {-0.3f, -0.5f, -0.4f, 0.0f},
                     {-0.35f, -0.55f, -0.4f, 0.0f},
                     {-0.4f, -0.6f, -0.4f, 0.0f},
                     {-0.45f, -0.6f, -0.4f, 0.0f}}};
    }
    // Reached only by a value that is none of the enumerators; it gives zeros, which put the
    // finger muscles at their zero pose.
    return {};
}

}  // namespace

// Muscle value 0 means bent limbs, so standing straight has to be asked for: Thighs(0) turns the
// thighs 30° from the zero pose and Knees(0) straightens the knees by 80°.
PoseBuilder::PoseBuilder() {
    Thighs(0).Knees(0).ArmDown(Side::Left).ArmDown(Side::Right);
}

// Works on a copy, so the builder keeps its flat-foot request and can still be changed after a
// Build; a later change of thigh, knee or pitch is then levelled afresh.
PoseBuilder PoseBuilder::Finished() const {
    PoseBuilder finished = *this;
    for (Side side : {Side::Left, Side::Right}) {
        const LegAngles& leg = finished.Leg(side);
        // The sole turns with the shin: a shin slanting back by s degrees (from the upright) points the
        // toes down by s, so the ankle turns the other way by as much.
        if (const auto heelRaise = leg.flatFootHeelRaise) {
            // With the thigh 80° forward, the body pitched -50° and the knee bent 110°, this is 80
            // + 50 - 110 = 20°, toes down. Only these three angles and the heel raise enter the
            // sum.
            finished.SetAngle(Sided(LeftFootUpDown, side),
                              leg.thighForward - bodyPitch_ - leg.kneeBend + *heelRaise);
        }
    }
    return finished;
}

HumanPose PoseBuilder::Build() const {
    HumanPose pose = Finished().pose_;
    pose.bodyPosition = {0.0f, 1.0f, 0.0f};
    return pose;
}

PoseBuilder& PoseBuilder::Body(float pitchForward, float yawLeft, float rollLeft) {
    // In the avatar frame (x right, y up, z forward), these signs lean the body forward, turn it to its
    // left and tip it to its left for positive angles.
    const glm::quat yaw = glm::angleAxis(glm::radians(-yawLeft), glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(glm::radians(pitchForward), glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(rollLeft), glm::vec3(0, 0, 1));
    // On a vector this product acts from the right, so yaw comes last and turns about the upright
    // axis. A body pitched to -90° therefore stays flat whatever its yaw.
    pose_.bodyRotation = yaw * pitch * roll;
    // Kept in degrees because Finished needs the pitch alone, apart from yaw and roll.
    bodyPitch_ = pitchForward;
    return *this;
}

PoseBuilder& PoseBuilder::Lift(float metres) {
    lift_ = metres;
    return *this;
}

PoseBuilder& PoseBuilder::OnOneFoot(Side side) {
    oneFoot_ = side;
    return *this;
}

PoseBuilder& PoseBuilder::OnFeet() {
    onFeet_ = true;
    return *this;
}

PoseBuilder& PoseBuilder::Trunk(float bendForward, float bendLeft, float turnLeft) {
    const std::array<std::array<Muscle_TYPE, 3>, 3> bones = {{
        {SpineFrontBack, SpineLeftRight, SpineTwistLeftRight},
        {ChestFrontBack, ChestLeftRight, ChestTwistLeftRight},
        {UpperChestFrontBack, UpperChestLeftRight, UpperChestTwistLeftRight},
    }};
    const std::array<float, 3> shares = {kSpineShare, kChestShare, kUpperChestShare};
    // Trunk(10) gives -4°, -4° and -2°. The sideways and turning muscles are written as well, so
    // leaving out those arguments resets an earlier bend or turn to 0.
    for (size_t i = 0; i < bones.size(); ++i) {
        // Each muscle's −1 end is forward, left and a left turn.
        SetAngle(bones[i][0], -bendForward * shares[i]);
        SetAngle(bones[i][1], -bendLeft * shares[i]);
        SetAngle(bones[i][2], -turnLeft * shares[i]);
    }
    return *this;
}

PoseBuilder& PoseBuilder::Head(float nodDown, float turnLeft, float tiltLeft) {
    SetAngle(NeckNodDownUp, -nodDown * kNeckShare);
    SetAngle(NeckTurnLeftRight, -turnLeft * kNeckShare);
    SetAngle(NeckTiltLeftRight, -tiltLeft * kNeckShare);
    SetAngle(HeadNodDownUp, -nodDown * kHeadShare);
    SetAngle(HeadTurnLeftRight, -turnLeft * kHeadShare);
    SetAngle(HeadTiltLeftRight, -tiltLeft * kHeadShare);
    return *this;
}

PoseBuilder& PoseBuilder::Arm(Side side, float raise, float forward, float twistOut) {
    // A hanging arm with raise -80 and forward 5 becomes -40° here and +25° below; forward is
    // subtracted because that muscle's positive end points back.
    SetAngle(Sided(LeftArmDownUp, side), raise + kZeroArmDown);
    SetAngle(Sided(LeftArmFrontBack, side), kZeroArmForward - forward);
    SetAngle(Sided(LeftArmTwistInOut, side), twistOut);
    return *this;
}

PoseBuilder& PoseBuilder::Shoulder(Side side, float up, float forward) {
    SetAngle(Sided(LeftShoulderDownUp, side), up);
    SetAngle(Sided(LeftShoulderFrontBack, side), -forward);
    return *this;
}

PoseBuilder& PoseBuilder::Elbow(Side side, float bend, float twistOut) {
    // The positive end of this muscle straightens the elbow, so a bend of 12° gives +68° and one
    // of 130° gives -50°.
    SetAngle(Sided(LeftForearmStretch, side), kZeroElbowBend - bend);
    SetAngle(Sided(LeftForearmTwistInOut, side), twistOut);
    return *this;
}

PoseBuilder& PoseBuilder::Wrist(Side side, float bendPalmward, float towardsThumb) {
    SetAngle(Sided(LeftHandDownUp, side), -bendPalmward);
    SetAngle(Sided(LeftHandInOut, side), -towardsThumb);
    return *this;
}

PoseBuilder& PoseBuilder::Fingers(Side side, HandShape shape) {
    const HandMuscles hand = ShapeMuscles(shape);
    for (size_t finger = 0; finger < hand.size(); ++finger) {
        // A finger owns four consecutive muscles, thumb first, so the middle finger (2) starts 8
        // after the thumb's first muscle.
        const int first =
            MuscleIndex(LeftThumb1Stretched) + 4 * int(finger) + (side == Side::Right ? kFingerOffset : 0);
        const FingerMuscles& m = hand[finger];
        Muscle(static_cast<Muscle_TYPE>(first), m.proximal);
        Muscle(static_cast<Muscle_TYPE>(first + 1), m.spread);
        Muscle(static_cast<Muscle_TYPE>(first + 2), m.intermediate);
        Muscle(static_cast<Muscle_TYPE>(first + 3), m.distal);
    }
    return *this;
}

PoseBuilder& PoseBuilder::Thigh(Side side, float forward, float out, float twistOut) {
    // The record holds the angles as asked for, even when the muscle is clamped. It must change
    // together with the muscles, or Finished would level the foot for an old leg position.
    Leg(side).thighForward = forward;
    Leg(side).thighOut = out;
    Leg(side).thighTwist = twistOut;
    SetAngle(Sided(LeftUpperLegFrontBack, side), kZeroThighForward - forward);
    SetAngle(Sided(LeftUpperLegInOut, side), out);
    SetAngle(Sided(LeftUpperLegTwistInOut, side), twistOut);
    return *this;
}

PoseBuilder& PoseBuilder::Knee(Side side, float bend, float twistOut) {
    Leg(side).kneeBend = bend;
    Leg(side).kneeTwist = twistOut;
    SetAngle(Sided(LeftLowerLegStretch, side), kZeroKneeBend - bend);
    SetAngle(Sided(LeftLowerLegTwistInOut, side), twistOut);
    return *this;
}

PoseBuilder& PoseBuilder::Foot(Side side, float pointDown, float rollOut) {
    Leg(side).footPoint = pointDown;
    Leg(side).footRoll = rollOut;
    // Without this, Finished would overwrite the angle set here when the pose is built.
    Leg(side).flatFootHeelRaise.reset();
    SetAngle(Sided(LeftFootUpDown, side), pointDown);
    SetAngle(Sided(LeftFootTwistInOut, side), rollOut);
    return *this;
}

PoseBuilder& PoseBuilder::FlatFoot(Side side, float heelRaise) {
    // Only marks the foot; the ankle muscle keeps its old value until Finished, and a foot roll
    // set earlier stays.
    Leg(side).flatFootHeelRaise = heelRaise;
    return *this;
}

PoseBuilder& PoseBuilder::BendLeg(Side side, float degrees) {
    const LegAngles leg = Leg(side);
    // Bending by 20° swings the thigh 10° forward and, through 20° more knee, slants the shin 10°
    // further back. A foot set by angle is therefore turned by -10° to keep its tilt.
    Thigh(side, leg.thighForward + degrees / 2, leg.thighOut, leg.thighTwist);
    Knee(side, leg.kneeBend + degrees, leg.kneeTwist);
    // A flat foot stays flat on its own; a foot set by angle turns back with the shin.
    if (!leg.flatFootHeelRaise) Foot(side, leg.footPoint - degrees / 2, leg.footRoll);
    return *this;
}

PoseBuilder& PoseBuilder::Toes(Side side, float bendUp) {
    SetAngle(Sided(LeftToesUpDown, side), -bendUp);
    return *this;
}

PoseBuilder& PoseBuilder::Arms(float raise, float forward, float twistOut) {
    return Arm(Side::Left, raise, forward, twistOut).Arm(Side::Right, raise, forward, twistOut);
}

PoseBuilder& PoseBuilder::Elbows(float bend, float twistOut) {
    return Elbow(Side::Left, bend, twistOut).Elbow(Side::Right, bend, twistOut);
}

PoseBuilder& PoseBuilder::Wrists(float bendPalmward, float towardsThumb) {
    return Wrist(Side::Left, bendPalmward, towardsThumb).Wrist(Side::Right, bendPalmward, towardsThumb);
}

PoseBuilder& PoseBuilder::Hands(HandShape shape) {
    return Fingers(Side::Left, shape).Fingers(Side::Right, shape);
}

PoseBuilder& PoseBuilder::Thighs(float forward, float out, float twistOut) {
    return Thigh(Side::Left, forward, out, twistOut).Thigh(Side::Right, forward, out, twistOut);
}

PoseBuilder& PoseBuilder::Knees(float bend, float twistOut) {
    return Knee(Side::Left, bend, twistOut).Knee(Side::Right, bend, twistOut);
}

PoseBuilder& PoseBuilder::Feet(float pointDown, float rollOut) {
    return Foot(Side::Left, pointDown, rollOut).Foot(Side::Right, pointDown, rollOut);
}

PoseBuilder& PoseBuilder::FlatFeet(float heelRaise) {
    return FlatFoot(Side::Left, heelRaise).FlatFoot(Side::Right, heelRaise);
}

PoseBuilder& PoseBuilder::Muscle(Muscle_TYPE muscle, float value) {
    const size_t index = size_t(MuscleIndex(muscle));
    pose_.muscles[index] = std::clamp(value, -1.0f, 1.0f);
    // Written on each call, so a later value within range clears the mark. Asking for 1.2 stores 1
    // and marks it; asking for exactly 1 does not.
    clamped_[index] = pose_.muscles[index] != value;
    return *this;
}

std::vector<std::string> PoseBuilder::clampedMuscles() const {
    // Taken from the finished copy so that an ankle pushed past its range by levelling is reported
    // too.
    const PoseBuilder finished = Finished();
    std::vector<std::string> names;
    for (int m = 0; m < kMuscleCount; ++m) {
        if (finished.clamped_[size_t(m)]) names.emplace_back(MuscleName(static_cast<Muscle_TYPE>(m)));
    }
    return names;
}

// The two sides of the zero pose scale separately. With a range of -40° to +20°, 10° gives 0.5 and
// -10° gives -0.25. This needs minDegrees below zero and maxDegrees above it.
void PoseBuilder::SetAngle(Muscle_TYPE muscle, float degreesFromZero) {
    const MuscleInfo& info = GetMuscleInfo(muscle);
    Muscle(muscle,
           degreesFromZero >= 0.0f ? degreesFromZero / info.maxDegrees : degreesFromZero / -info.minDegrees);
}

// Expects a left leg or arm muscle and relies on the enum order: up to LeftToesUpDown the leg
// offset applies, after it the arm offset.
Muscle_TYPE PoseBuilder::Sided(Muscle_TYPE leftMuscle, Side side) {
    if (side == Side::Left) return leftMuscle;
    const int index = MuscleIndex(leftMuscle);
    const int offset = index <= MuscleIndex(LeftToesUpDown) ? kLegOffset : kArmOffset;
    return static_cast<Muscle_TYPE>(index + offset);
}

}  // namespace kelvaro::poses
