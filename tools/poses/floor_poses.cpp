// Poses lying or sprawled on the floor.
#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {
namespace {
using enum Side;
using enum HandShape;

}  // namespace

std::vector<NamedPose> FalldownPoses() {
    std::vector<NamedPose> poses = {
        {"on the back, arms out", PoseBuilder()
                                      .LieOnBack(kAcross)
                                      .Arms(0, 0)
                                      .Elbows(20)
                                      .Thigh(Left, 5, 8)
                                      .Thigh(Right, 10, 5)
                                      .Knee(Left, 10)
                                      .Knee(Right, 25)},
        {"face down", PoseBuilder()
                          .LieOnFront(kAcross)
                          .Arm(Left, 40, 60)
                          .Arm(Right, 30, 40)
                          .Elbow(Left, 30)
                          .Elbow(Right, 40)
                          .Head(0, 60)},
        {"on the side", PoseBuilder()
                            .LieOnSide(Left, kAcross)
                            .Thigh(Left, 10)
                            .Knee(Left, 20)
                            .Thigh(Right, 70)
                            .Knee(Right, 90)
                            .Arm(Left, 40, 60)
                            .Elbow(Left, 30)
                            .Arm(Right, -30, 80)
                            .Elbow(Right, 60)},
        {"on the bottom", PoseBuilder()
                              .Thigh(Left, 70, 10)
                              .Thigh(Right, 50, 10)
                              .Knee(Left, 80)
                              .Knee(Right, 50)
                              .Body(-50)
                              .Trunk(-5)
                              .Arms(-84, -56, 24)
                              .Elbows(4, 24)
                              .Wrists(-40, -24)
                              .Head(0, 0, 12)},
        {"on hands and knees", PoseBuilder()
                                   .Kneel()
                                   .Body(70, kAcross)
                                   .Thighs(75)
                                   .Arms(-41, 80, 2)
                                   .Elbows(8)
                                   .Wrists(-34, 12)
                                   .Head(-10, 0, 10)},
        {"sprawled, knees up", PoseBuilder()
                                   .LieOnBack(kAcross)
                                   .Thigh(Left, 60, 5)
                                   .Thigh(Right, 50, 10)
                                   .Knee(Left, 100)
                                   .Knee(Right, 80)
                                   .ArmUp(Left)
                                   .Arm(Right, 0, 0)
                                   .Elbow(Right, 40)},
    };
    poses.push_back({"on the other side", PoseBuilder()
                                              .LieOnSide(Right, -kAcross)
                                              .Thigh(Right, 10)
                                              .Knee(Right, 20)
                                              .Thigh(Left, 70)
                                              .Knee(Left, 90)
                                              .Arm(Right, 40, 60)
                                              .Elbow(Right, 30)
                                              .Arm(Left, -30, 80)
                                              .Elbow(Left, 60)});
    poses.push_back(
        {"on the back, arms up",
         PoseBuilder().LieOnBack(kAcross).ArmUp(Left).ArmUp(Right).Knee(Left, 30).Thigh(Left, 15).Head(0,
                                                                                                       15)});
    poses.push_back({"flat on the face, arms by the sides",
                     PoseBuilder().LieOnFront(kAcross).Arms(-75, -10).Elbows(10).Thighs(0, 6).Head(0, -50)});
    poses.push_back(
        {"starfish",
         PoseBuilder().LieOnBack(kAcross).Arms(20, 0).Elbows(10).Hands(Open).Thighs(0, 25).Head(0, 0, 15)});
    poses.push_back({"sprawled, the other knee up", PoseBuilder()
                                                        .LieOnBack(-kAcross)
                                                        .Thigh(Right, 60, 5)
                                                        .Thigh(Left, 50, 10)
                                                        .Knee(Right, 100)
                                                        .Knee(Left, 80)
                                                        .ArmUp(Right)
                                                        .Arm(Left, 0, 0)
                                                        .Elbow(Left, 40)});
    poses.push_back({"on hands and knees, head hanging", PoseBuilder()
                                                             .Kneel()
                                                             .Body(70, kAcross)
                                                             .Thighs(75)
                                                             .Arms(-41, 80, 2)
                                                             .Elbows(8)
                                                             .Wrists(-34, 12)
                                                             .Head(35)});
    AddBothSides(poses, "sitting, rubbing the head", [](Side side) {
        return PoseBuilder()
            .Thighs(112)
            .Knees(140)
            .FlatFeet()
            .Body(-20)
            .Trunk(25)
            .HandBehindHead(side)
            .Arm(Other(side), -64, 78, -35)
            .Elbow(Other(side), 26)
            .Wrist(Other(side), 9, 27)
            .Head(10, 0, Toward(Other(side), 12));
    });
    AddBothSides(poses, "on the back, one knee up", [](Side side) {
        return PoseBuilder()
            .LieOnBack(kAcross)
            .Thigh(side, 60, 5)
            .Knee(side, 100)
            .Thigh(Other(side), 5, 10)
            .Knee(Other(side), 10)
            .Arm(side, 10, 0)
            .Elbow(side, 30)
            .Arm(Other(side), -60, 10)
            .Elbow(Other(side), 20)
            .Head(0, Toward(side, 30));
    });
    AddBothSides(poses, "face down, one leg bent", [](Side side) {
        return PoseBuilder()
            .LieOnFront(kAcross)
            .Thigh(side, 40, 20)
            .Knee(side, 70)
            .Arm(side, 30, 40)
            .Elbow(side, 50)
            .Arm(Other(side), -60, -20)
            .Elbow(Other(side), 20)
            .Head(0, Toward(side, 25));
    });
    AddBothSides(poses, "on the heels, holding the head", [](Side side) {
        return PoseBuilder()
            .Thighs(90)
            .Knees(160)
            .Feet(50)
            .HandBehindHead(side)
            .ArmDown(Other(side))
            .Trunk(15)
            .Head(20, 0, Toward(Other(side), 15));
    });
    AddBothSides(poses, "on the side, curled", [](Side side) {
        return PoseBuilder()
            .LieOnSide(side, Toward(side, kAcross))
            .Thighs(50)
            .Knees(80)
            .Arm(side, 30, 50)
            .Elbow(side, 40)
            .Arm(Other(side), -50, 60)
            .Elbow(Other(side), 60)
            .Trunk(15)
            .Head(10);
    });
    AddBothSides(poses, "sitting, legs splayed", [](Side side) {
        return PoseBuilder()
            .SitOnFloor()
            .Thighs(60, 30)
            .Knee(side, 60)
            .Knee(Other(side), 20)
            .Body(-30)
            .Arms(-84, -56, 24)
            .Elbows(4, 24)
            .Wrists(-40, -24)
            .Head(5, Toward(side, 15), Toward(side, 15));
    });
    return poses;
}

std::vector<NamedPose> SleepyPoses() {
    std::vector<NamedPose> poses = {
        {"hands on the belly", PoseBuilder().LieOnBack(kAcross).HandsOnBelly().Head(0, 20)},
        {"curled up on the side", PoseBuilder()
                                      .LieOnSide(Left, kAcross)
                                      .Thigh(Left, 80)
                                      .Thigh(Right, 90)
                                      .Knee(Left, 100)
                                      .Knee(Right, 110)
                                      .Trunk(20)
                                      .Head(20)},
        {"face down on the arms",
         PoseBuilder().LieOnFront(kAcross).Arms(25, 68, 31).Elbows(112).Head(-20, 50)},
        {"dozing off, sitting", PoseBuilder().Thighs(90).Knees(160).Feet(50).Head(35, 0, 10).Trunk(10)},
        {"arm over the head",
         PoseBuilder().LieOnBack(kAcross).ArmUp(Left).Elbow(Left, 90).Knee(Right, 30).Thigh(Right, 15).Head(
             0, -20)},
        {"yawning, stretching",
         PoseBuilder().OnFeet().ArmUp(Right).Elbow(Right, 25).HandToMouth(Left).Trunk(-10).Head(-20, 0, 12)},
    };
    poses.push_back({"curled up, the other side", PoseBuilder()
                                                      .LieOnSide(Right, -kAcross)
                                                      .Thigh(Right, 80)
                                                      .Thigh(Left, 90)
                                                      .Knee(Right, 100)
                                                      .Knee(Left, 110)
                                                      .Trunk(20)
                                                      .Head(20)});
    poses.push_back(
        {"nodding off, standing",
         PoseBuilder().OnFeet().HandsClaspedFront().Head(35, 0, 12).Trunk(8).Shoulder(Left, -5).Shoulder(
             Right, -5)});
    poses.push_back({"dozing, sitting cross-legged",
                     PoseBuilder().SitCrossLegged().Trunk(35).Arms(-64, 40, -30).Elbows(50).Head(40, 0, 15)});
    poses.push_back({"asleep on the back, arms out", PoseBuilder()
                                                         .LieOnBack(kAcross)
                                                         .Arms(-20, 10)
                                                         .Elbows(40)
                                                         .Hands(Relaxed)
                                                         .Thigh(Left, 20)
                                                         .Knee(Left, 40)
                                                         .Head(0, -30)});
    poses.push_back({"face down, hugging a pillow", PoseBuilder()
                                                        .LieOnFront(kAcross)
                                                        .Arms(10, 60, 31)
                                                        .Elbows(120)
                                                        .Thigh(Left, 40, 15)
                                                        .Knee(Left, 60)
                                                        .Head(0, 50)});
    poses.push_back({"sleeping sitting up, head back", PoseBuilder()
                                                           .Thighs(80, 5)
                                                           .Knees(125)
                                                           .FlatFeet()
                                                           .Body(-50)
                                                           .Trunk(-5)
                                                           .Arms(-84, -56, 24)
                                                           .Elbows(4, 24)
                                                           .Wrists(-40, -24)
                                                           .Head(-25, 0, 15)});
    AddBothSides(poses, "rubbing an eye", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .HandToCheek(side)
            .Fingers(side, Fist)
            .ArmDown(Other(side))
            .Head(10, 0, Toward(Other(side), 12))
            .WeightOn(Other(side));
    });
    AddBothSides(poses, "yawning, hand at the mouth", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .HandToMouth(side)
            .Arm(Other(side), 40, 30)
            .Elbow(Other(side), 100)
            .Head(-15, 0, Toward(side, 8));
    });
    AddBothSides(poses, "on the side, hands under the cheek", [](Side side) {
        return PoseBuilder()
            .LieOnSide(side, Toward(side, kAcross))
            .Thighs(40)
            .Knees(60)
            .Arms(-30, 80, 20)
            .Elbows(120)
            .Hands(Flat)
            .Head(10, 0, Toward(side, 15));
    });
    AddBothSides(poses, "on the back, one knee fallen out", [](Side side) {
        return PoseBuilder()
            .LieOnBack(kAcross)
            .Thigh(side, 40, 30, 40)
            .Knee(side, 80)
            .HandOnChest(side)
            .Arm(Other(side), -60, 10)
            .Elbow(Other(side), 30)
            .Head(0, Toward(side, 35));
    });
    AddBothSides(poses, "drooping, sitting on the heels", [](Side side) {
        return PoseBuilder()
            .Thighs(90)
            .Knees(160)
            .Feet(50)
            .Trunk(20, Toward(side, 8))
            .Head(40, 0, Toward(side, 20))
            .Arms(-72, 18)
            .Elbows(10);
    });
    AddBothSides(poses, "head on the knees", [](Side side) {
        return PoseBuilder()
            .Thighs(112)
            .Knees(140)
            .FlatFeet()
            .Body(-15)
            .Trunk(35)
            .Arms(-64, 78, -35)
            .Elbows(26)
            .Wrists(9, 27)
            .Head(20, Toward(side, 30), Toward(side, 25));
    });
    AddBothSides(poses, "sprawled face down", [](Side side) {
        return PoseBuilder()
            .LieOnFront(kAcross)
            .Arm(side, 20, 30)
            .Elbow(side, 40)
            .Arm(Other(side), -70, -10)
            .Elbow(Other(side), 15)
            .Thigh(side, 30, 15)
            .Knee(side, 50)
            .Head(0, Toward(side, 25));
    });
    return poses;
}

std::vector<NamedPose> RestPoses() {
    std::vector<NamedPose> poses = {
        {"head on the arm", PoseBuilder()
                                .LieOnSide(Left, kAcross)
                                .Thigh(Left, 20)
                                .Knee(Left, 30)
                                .Thigh(Right, 45)
                                .Knee(Right, 60)
                                .Arm(Left, 60, 10)
                                .Elbow(Left, 20)
                                .Arm(Right, -60, 40)
                                .Elbow(Right, 30)
                                .Head(0, 0, 15)},
        {"hands behind the head", PoseBuilder()
                                      .LieOnBack(kAcross)
                                      .HandBehindHead(Left)
                                      .HandBehindHead(Right)
                                      .Thigh(Left, 60)
                                      .Knee(Left, 110)
                                      .FlatFoot(Left)},
        {"on the front, feet up", PoseBuilder()
                                      .LieOnFront(kAcross)
                                      .Trunk(-25)
                                      .Arms(-52, 77, 32)
                                      .Elbows(84)
                                      .Knee(Left, 90)
                                      .Knee(Right, 60)
                                      .Head(-20)},
        {"sitting, knees up", PoseBuilder()
                                  .Thighs(80, 5)
                                  .Knees(125)
                                  .FlatFeet()
                                  .Body(-50)
                                  .Trunk(-5)
                                  .Arms(-84, -56, 24)
                                  .Elbows(4, 24)
                                  .Wrists(-40, -24)},
        {"hugging a knee", PoseBuilder()
                               .SitOnFloor()
                               .Thigh(Right, 112, 5)
                               .Knee(Right, 140)
                               .FlatFoot(Right)
                               .Body(-10)
                               .Trunk(15)},
        {"legs crossed",
         PoseBuilder().LieOnBack(kAcross).Thigh(Left, 5, -8).Thigh(Right, 10, -6).HandsOnBelly()},
    };
    poses.push_back({"on the other arm", PoseBuilder()
                                             .LieOnSide(Right, -kAcross)
                                             .Thigh(Right, 20)
                                             .Knee(Right, 30)
                                             .Thigh(Left, 45)
                                             .Knee(Left, 60)
                                             .Arm(Right, 60, 10)
                                             .Elbow(Right, 20)
                                             .Arm(Left, -60, 40)
                                             .Elbow(Left, 30)
                                             .Head(0, 0, -15)});
    poses.push_back({"both knees up, hands behind the head", PoseBuilder()
                                                                 .LieOnBack(kAcross)
                                                                 .HandBehindHead(Left)
                                                                 .HandBehindHead(Right)
                                                                 .Thighs(60)
                                                                 .Knees(110)
                                                                 .FlatFeet()});
    poses.push_back({"cross-legged, hands in the lap",
                     PoseBuilder().SitCrossLegged().Arms(-66, 38, -30).Elbows(55).Wrists(-10).Head(10)});
    poses.push_back({"leaning back on the elbows", PoseBuilder()
                                                       .SitOnFloor()
                                                       .Thighs(30, 5)
                                                       .Body(-70)
                                                       .Trunk(-5)
                                                       .Arms(-70, -60, 40)
                                                       .Elbows(90)
                                                       .Head(20)});
    poses.push_back(
        {"on the front, chin on the hands",
         PoseBuilder().LieOnFront(kAcross).Trunk(-25).Arms(-47, 84, 37).Elbows(130).Knees(70).Head(-15)});
    poses.push_back(
        {"on the heels, hands in the lap",
         PoseBuilder().Thighs(90).Knees(160).Feet(50).Arms(-70, 35, -30).Elbows(55).Wrists(-10).Head(8)});
    AddBothSides(poses, "knees up, arm over the knees", [](Side side) {
        return PoseBuilder()
            .Thighs(100, 5)
            .Knees(120)
            .FlatFeet()
            .Body(-30)
            .Trunk(10)
            .Arm(side, -50, 70, -30)
            .Elbow(side, 40)
            .Arm(Other(side), -84, -56, 24)
            .Elbow(Other(side), 4, 24)
            .Wrist(Other(side), -40, -24)
            .Head(0, Toward(side, 20));
    });
    AddBothSides(poses, "on the side, propped on an elbow", [](Side side) {
        return PoseBuilder()
            .LieOnSide(side, Toward(side, kAcross))
            .Thighs(15)
            .Knee(Other(side), 40)
            .Thigh(Other(side), 40)
            .Arm(side, 30, 80)
            .Elbow(side, 120)
            .Arm(Other(side), -70, 20)
            .Elbow(Other(side), 20)
            .Head(-10, 0, Toward(side, 20));
    });
    AddBothSides(poses, "on the back, one leg over a knee", [](Side side) {
        return PoseBuilder()
            .LieOnBack(kAcross)
            .Thigh(Other(side), 60)
            .Knee(Other(side), 110)
            .FlatFoot(Other(side))
            .Thigh(side, 70, -10, 40)
            .Knee(side, 90)
            .HandBehindHead(Left)
            .HandBehindHead(Right);
    });
    AddBothSides(poses, "sitting, one leg out", [](Side side) {
        return PoseBuilder()
            .SitOnFloor()
            .Thigh(side, 100, 20)
            .Knee(side, 130)
            .FlatFoot(side)
            .Body(-35)
            .Arms(-84, -56, 24)
            .Elbows(4, 24)
            .Wrists(-40, -24)
            .Head(-10, Toward(side, 15));
    });
    AddBothSides(poses, "on the back, arm across the eyes", [](Side side) {
        return PoseBuilder()
            .LieOnBack(kAcross)
            .Arm(side, 20, 60, 40)
            .Elbow(side, 120)
            .Arm(Other(side), -40, 0)
            .Elbow(Other(side), 20)
            .Thigh(Other(side), 30)
            .Knee(Other(side), 60);
    });
    AddBothSides(poses, "legs to one side, leaning on a hand", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 70, -10, -40)
            .Thigh(Other(side), 80, 15, 40)
            .Knees(140)
            .Feet(40)
            .Body(0, 0, Toward(Other(side), 15))
            .Arm(Other(side), -80, 5)
            .Elbow(Other(side), 5)
            .Arm(side, -70, 40, -30)
            .Elbow(side, 50)
            .Head(0, 0, Toward(Other(side), 10));
    });
    return poses;
}

std::vector<NamedPose> GroundPoses() {
    std::vector<NamedPose> poses = {
        {"on all fours", PoseBuilder()
                             .Kneel()
                             .Body(75, kAcross)
                             .Thighs(80)
                             .Arms(-39, 78, 10)
                             .Elbows(20)
                             .Wrists(-44, 19)
                             .Head(-30)},
        {"on the elbows",
         PoseBuilder().LieOnFront(kAcross).Trunk(-25).Arms(-52, 77, 32).Elbows(87).Wrists(0, -6).Head(-30)},
        {"push-up", PoseBuilder()
                        .Body(80, kAcross)
                        .Feet(-20)
                        .Arms(-34, 76, -22)
                        .Elbows(15)
                        .Wrists(-68, 6)
                        .Hands(Open)
                        .Head(-20)},
        {"hands on the floor", PoseBuilder()
                                   .Kneel()
                                   .Body(55, kAcross)
                                   .Thighs(60)
                                   .Trunk(35)
                                   .Arms(-24, 92, -5)
                                   .Elbows(1)
                                   .Wrists(-22, 6)
                                   .Head(-20)},
        {"spread out", PoseBuilder().LieOnBack(kAcross).Arms(30, 0).Thighs(0, 20)},
        {"crawling", PoseBuilder()
                         .Kneel()
                         .Body(75, kAcross)
                         .Thigh(Left, 95)
                         .Thigh(Right, 70)
                         .Arm(Left, -30, 90, 10)
                         .Elbow(Left, 15)
                         .Wrist(Left, -44, 19)
                         .Arm(Right, -39, 70, 10)
                         .Elbow(Right, 20)
                         .Wrist(Right, -44, 19)
                         .Head(-30)},
    };
    poses.push_back({"crawling, the other knee", PoseBuilder()
                                                     .Kneel()
                                                     .Body(75, kAcross)
                                                     .Thigh(Right, 95)
                                                     .Thigh(Left, 70)
                                                     .Arm(Right, -30, 90, 10)
                                                     .Elbow(Right, 15)
                                                     .Wrist(Right, -44, 19)
                                                     .Arm(Left, -39, 70, 10)
                                                     .Elbow(Left, 20)
                                                     .Wrist(Left, -44, 19)
                                                     .Head(-30)});
    poses.push_back({"on all fours, looking up", PoseBuilder()
                                                     .Kneel()
                                                     .Body(75, kAcross)
                                                     .Thighs(80)
                                                     .Arms(-39, 78, 10)
                                                     .Elbows(20)
                                                     .Wrists(-44, 19)
                                                     .Head(-55)});
    poses.push_back({"on the elbows, feet up", PoseBuilder()
                                                   .LieOnFront(kAcross)
                                                   .Trunk(-25)
                                                   .Arms(-52, 77, 32)
                                                   .Elbows(96)
                                                   .Wrists(0, -6)
                                                   .Knees(90)
                                                   .Head(-20)});
    poses.push_back(
        {"on the back, arms and legs up",
         PoseBuilder().LieOnBack(kAcross).ArmUp(Left).ArmUp(Right).Thighs(70).Knees(60).Head(-10)});
    // Curled up small, the arms stretched out past the head along the floor.
    poses.push_back({"kneeling, forehead to the floor", PoseBuilder()
                                                            .Thighs(120)
                                                            .Knees(142)
                                                            .Feet(50)
                                                            .Body(85, kAcross)
                                                            .Arms(30, 80)
                                                            .Elbows(5)
                                                            .Hands(Flat)
                                                            .Head(30)});
    poses.push_back(
        {"on the front, propped on straight arms",
         PoseBuilder().LieOnFront(kAcross).Trunk(-45).Arms(-60, 60, -10).Elbows(10).Wrists(-60).Head(-20)});
    AddBothSides(poses, "on all fours, one arm reaching", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .Body(75, kAcross)
            .Thighs(80)
            .Arm(Other(side), -39, 78, 10)
            .Elbow(Other(side), 20)
            .Wrist(Other(side), -44, 19)
            .Arm(side, 20, 90)
            .Elbow(side, 5)
            .Fingers(side, Open)
            .Head(-40);
    });
    AddBothSides(poses, "on the side, arm raised", [](Side side) {
        return PoseBuilder()
            .Body(0, Toward(side, kAcross), Toward(side, 70))
            .Arm(side, -80, 10)
            .Elbow(side, 90)
            .ArmUp(Other(side))
            .Arm(Other(side), 0, 0)
            .Head(0, 0, Toward(Other(side), 20));
    });
    AddBothSides(poses, "crawling, looking back", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .Body(75, kAcross)
            .Thigh(side, 95)
            .Thigh(Other(side), 70)
            .Arm(side, -30, 90, 10)
            .Elbow(side, 15)
            .Wrist(side, -44, 19)
            .Arm(Other(side), -39, 70, 10)
            .Elbow(Other(side), 20)
            .Wrist(Other(side), -44, 19)
            .Head(-10, Toward(side, 60));
    });
    AddBothSides(poses, "face down, one arm out", [](Side side) {
        return PoseBuilder()
            .LieOnFront(kAcross)
            .Arm(side, 20, 10)
            .Elbow(side, 10)
            .Fingers(side, Open)
            .Arm(Other(side), -70, -10)
            .Elbow(Other(side), 20)
            .Head(0, Toward(side, 50));
    });
    AddBothSides(poses, "push-up on one arm", [](Side side) {
        return PoseBuilder()
            .Body(75, kAcross)
            .Feet(-20)
            .Thighs(0, 15)
            .Arm(side, -34, 76, -22)
            .Elbow(side, 15)
            .Wrist(side, -68, 6)
            .Fingers(side, Open)
            .HandBehindBack(Other(side))
            .Head(-20);
    });
    AddBothSides(poses, "lying on the side, head on the hand", [](Side side) {
        return PoseBuilder()
            .LieOnSide(side, Toward(side, kAcross))
            .Thigh(Other(side), 50)
            .Knee(Other(side), 70)
            .Arm(side, 50, 20)
            .Elbow(side, 140)
            .Arm(Other(side), -60, 50)
            .Elbow(Other(side), 30)
            .Head(0, 0, Toward(side, 25));
    });
    return poses;
}

}  // namespace kelvaro::poses
