// The gestures of PoseBuilder: fixed arrangements of several body parts. The arm angles put the hand
// where the comment says on the built-in avatar standing upright (found by searching the angles that
// bring the hand joints to those places, then looked at on contact sheets).
#include "tools/poses/pose_builder.h"

namespace kelvaro::poses {

PoseBuilder& PoseBuilder::ArmDown(Side side) {
    return Arm(side, -76, 5).Elbow(side, 12).Wrist(side, 0).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandOnHip(Side side) {
    return Arm(side, -30, -14, -65).Elbow(side, 81).Wrist(side, -23, 10).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandBehindBack(Side side) {
    return Arm(side, -70, -38, -70).Elbow(side, 80).Wrist(side, 0).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandOnChest(Side side) {
    return Arm(side, -28, 20, -44).Elbow(side, 120).Wrist(side, 4, 30).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandToChin(Side side) {
    return Arm(side, -40, 55, 15).Elbow(side, 135).Wrist(side, 0).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandToMouth(Side side) {
    return Arm(side, -52, 66, 22).Elbow(side, 130).Wrist(side, 0).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandToCheek(Side side) {
    return Arm(side, -52, 70, 48).Elbow(side, 148).Wrist(side, 0, -17).Fingers(side, HandShape::Open);
}

PoseBuilder& PoseBuilder::HandBehindHead(Side side) {
    return Arm(side, 44, 54, 90).Elbow(side, 117).Wrist(side, 0).Fingers(side, HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::Salute(Side side) {
    return Arm(side, 8, 32, 70).Elbow(side, 108).Wrist(side, 2, 14).Fingers(side, HandShape::Flat);
}

PoseBuilder& PoseBuilder::Wave(Side side) {
    return Arm(side, -16, 30, 60).Elbow(side, 118).Wrist(side, 0, -14).Fingers(side, HandShape::Open);
}

PoseBuilder& PoseBuilder::PeaceSign(Side side) {
    return Arm(side, -39, 60, 60).Elbow(side, 131).Wrist(side, 0).Fingers(side, HandShape::Peace);
}

PoseBuilder& PoseBuilder::PointForward(Side side) {
    return ReachForward(side, 0).Fingers(side, HandShape::Point);
}

PoseBuilder& PoseBuilder::ReachForward(Side side, float belowLevel) {
    // The two swings of the upper arm combine: straight ahead and level is 35° "down" and 90° forward.
    // These follow the searched angles for 20° above, level and 20° below.
    return Arm(side, -35 - 1.05f * belowLevel, 90 - 0.55f * belowLevel)
        .Elbow(side, 5)
        .Wrist(side, 0)
        .Fingers(side, HandShape::Open);
}

PoseBuilder& PoseBuilder::ArmUp(Side side) {
    return Arm(side, 60, 40).Shoulder(side, 20).Elbow(side, 5).Wrist(side, 0).Fingers(side, HandShape::Open);
}

PoseBuilder& PoseBuilder::ArmsCrossed() {
    return Arms(-60, 52, -30).Elbows(118).Wrists(0).Hands(HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandsOnBelly() {
    return Arms(-48, 30, -48).Elbows(86).Wrists(10, 25).Hands(HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::HandsClaspedFront() {
    return Arms(-70, 36, -30).Elbows(40).Wrists(0).Hands(HandShape::Relaxed);
}

PoseBuilder& PoseBuilder::PrayerHands() {
    return Arms(-54, 24, -1).Elbows(120).Wrists(-4, 32).Hands(HandShape::Flat);
}

PoseBuilder& PoseBuilder::FistsAtChin() {
    return Arms(-80, 26, 28).Elbows(152).Wrists(-16, 10).Hands(HandShape::Fist);
}

PoseBuilder& PoseBuilder::WeightOn(Side side) {
    // The hips sit over the standing foot: that thigh slants in, the other out with a soft knee.
    const Side free = Other(side);
    Thigh(side, 0, -5).Knee(side, 0).FlatFoot(side);
    return Thigh(free, 10, 7).Knee(free, 20).FlatFoot(free, 10);
}

PoseBuilder& PoseBuilder::Step(Side side, float length) {
    Thigh(side, length).Knee(side, 5).FlatFoot(side);
    return Thigh(Other(side), -length * 0.6f).Knee(Other(side), 10).FlatFoot(Other(side), 10);
}

PoseBuilder& PoseBuilder::Kneel() {
    // The knees on the floor, the shins rising a little behind them, the feet stretched.
    return Thighs(5).Knees(110).Feet(50);
}

PoseBuilder& PoseBuilder::SitOnFloor() {
    return Thighs(90, 5).Knees(5).Feet(20);
}

PoseBuilder& PoseBuilder::SitCrossLegged() {
    // The hips roll back until the seat and the shins both rest on the floor; the spine bends forward as
    // much, so that the back stands upright.
    return Thighs(80, 35, 50).Knees(145).Feet(10).Body(-25).Trunk(25);
}

PoseBuilder& PoseBuilder::SitOnChair() {
    return Thighs(90, 4).Knees(90).Feet(0);
}

PoseBuilder& PoseBuilder::LieOnBack(float yawLeft) {
    // Relaxed feet point away from the shins.
    return Feet(35).Body(-90, yawLeft);
}

PoseBuilder& PoseBuilder::LieOnFront(float yawLeft) {
    return Feet(45).Body(90, yawLeft);
}

PoseBuilder& PoseBuilder::LieOnSide(Side side, float yawLeft) {
    return Body(0, yawLeft, side == Side::Left ? 90 : -90);
}

}  // namespace kelvaro::poses
