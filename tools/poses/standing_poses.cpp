// Standing poses: standing1 (everyday standing; the default poses of a new model come from it, except
// clip indices 7, 16, 21, 24, 25, 26, 33 and 35, which hold the livelier ones), standing2 and standing3.
#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {
namespace {
using enum Side;
using enum HandShape;
}  // namespace

std::vector<NamedPose> Standing1Poses() {
    std::vector<NamedPose> poses = {
        {"arms down", PoseBuilder()},
        {"hands on hips", PoseBuilder().HandOnHip(Left).HandOnHip(Right)},
        {"left hand on hip", PoseBuilder().HandOnHip(Left)},
        {"weight right, hand on hip", PoseBuilder().HandOnHip(Right).WeightOn(Right).Head(0, 0, 5)},
        {"arms crossed", PoseBuilder().ArmsCrossed().Head(0, 0, -4)},
        {"hands behind the back", PoseBuilder().HandBehindBack(Left).HandBehindBack(Right)},
        {"hands clasped in front", PoseBuilder().HandsClaspedFront()},
        {"waving", PoseBuilder().Wave(Right).Head(0, 0, 6)},
        {"weight on the left leg", PoseBuilder().WeightOn(Left).Head(0, 0, 4)},
        {"weight on the right leg", PoseBuilder().WeightOn(Right).Head(0, 0, -4)},
        {"weight left, hand on hip", PoseBuilder().WeightOn(Left).HandOnHip(Left)},
        {"peace sign", PoseBuilder().PeaceSign(Right).Head(0, -5, -8)},
        {"thinking", PoseBuilder().HandToChin(Right).Arm(Left, -60, 40, -30).Elbow(Left, 110).Head(5, 0, 6)},
        {"hand behind the head", PoseBuilder().HandBehindHead(Left).WeightOn(Right)},
        {"hand on the chest", PoseBuilder().HandOnChest(Right)},
        {"looking aside", PoseBuilder().HandBehindBack(Left).HandBehindBack(Right).Head(0, 35)},
        {"both arms up", PoseBuilder().ArmUp(Left).ArmUp(Right)},
        {"right leg, left hand on hip", PoseBuilder().WeightOn(Right).HandOnHip(Left)},
        {"shy", PoseBuilder().HandsClaspedFront().Head(12, 0, 10).Trunk(5).Thighs(3, -3, -10)},
        {"pointing", PoseBuilder().PointForward(Right)},
        {"leaning in", PoseBuilder().HandBehindBack(Left).HandBehindBack(Right).Trunk(15).Head(-5)},
        {"waving, left hand", PoseBuilder().Wave(Left).Head(0, 0, -6)},
        {"head tilted", PoseBuilder().Head(0, 0, 12)},
        {"feet apart", PoseBuilder().HandOnHip(Left).HandOnHip(Right).Thighs(0, 10)},
        {"hands behind the head", PoseBuilder().HandBehindHead(Left).HandBehindHead(Right)},
        {"salute", PoseBuilder().Salute(Right)},
        {"giggling", PoseBuilder().HandToMouth(Right).Head(5, 0, 8)},
        {"knees in", PoseBuilder().HandsClaspedFront().Thighs(8, -4, -15).Knees(15).FlatFeet()},
        {"step forward", PoseBuilder().Step(Left, 15)},
        {"step, hand on hip", PoseBuilder().Step(Right, 15).HandOnHip(Left)},
        {"turned, looking back", PoseBuilder().Body(0, -30).Head(0, 25).Trunk(0, 0, 10)},
        {"holding a bag", PoseBuilder().Arms(-72, 26, -30).Elbows(60).Hands(Grip)},
        {"hand to the cheek", PoseBuilder().HandToCheek(Left).Head(0, 0, -8)},
        {"double peace", PoseBuilder().PeaceSign(Left).PeaceSign(Right)},
        {"looking down", PoseBuilder().Head(25)},
        {"raising a hand", PoseBuilder().ArmUp(Right)},
        {"hands on hips, leaning", PoseBuilder().HandOnHip(Left).HandOnHip(Right).Trunk(15).Head(-10)},
        {"feet crossed",
         PoseBuilder().HandBehindBack(Left).HandBehindBack(Right).Thigh(Left, 4, -10).Thigh(Right, -2, 4)},
        {"arms open", PoseBuilder().Arms(-40, 20).Elbows(20).Hands(Open)},
        {"looking up", PoseBuilder().WeightOn(Left).Head(-20)},
    };
    // The poses after the first forty are calm ones, as a new model's first pose may be any of them.
    poses.push_back(
        {"thinking, left hand",
         PoseBuilder().HandToChin(Left).Arm(Right, -60, 40, -30).Elbow(Right, 110).Head(5, 0, -6)});
    poses.push_back({"hand to the cheek, right", PoseBuilder().HandToCheek(Right).Head(0, 0, 8)});
    poses.push_back({"pointing, left hand", PoseBuilder().PointForward(Left).WeightOn(Right)});
    poses.push_back({"peace sign, left hand", PoseBuilder().PeaceSign(Left).Head(0, 5, 8)});
    poses.push_back({"giggling, left hand", PoseBuilder().HandToMouth(Left).Head(5, 0, -8).WeightOn(Left)});
    poses.push_back({"hand on the chest, left", PoseBuilder().HandOnChest(Left).WeightOn(Right).Head(5)});
    AddBothSides(poses, "arms crossed, weight on one leg", [](Side side) {
        return PoseBuilder().ArmsCrossed().WeightOn(side).Head(0, 0, Toward(side, 6));
    });
    AddBothSides(poses, "hands clasped, weight on one leg", [](Side side) {
        return PoseBuilder().HandsClaspedFront().WeightOn(side).Head(6, Toward(side, 10), Toward(side, 8));
    });
    AddBothSides(poses, "hands behind, looking to the side", [](Side side) {
        return PoseBuilder()
            .HandBehindBack(Left)
            .HandBehindBack(Right)
            .WeightOn(Other(side))
            .Head(-5, Toward(side, 40), Toward(side, -5));
    });
    AddBothSides(poses, "one hand behind the back", [](Side side) {
        return PoseBuilder().HandBehindBack(side).WeightOn(Other(side)).Head(0, 0, Toward(side, 7));
    });
    AddBothSides(poses, "turned, hand on hip", [](Side side) {
        return PoseBuilder()
            .Body(0, Toward(side, 25))
            .Head(0, Toward(side, -20), Toward(side, 5))
            .HandOnHip(side)
            .WeightOn(Other(side));
    });
    AddBothSides(poses, "hand on hip, looking away", [](Side side) {
        return PoseBuilder().HandOnHip(side).Head(-8, Toward(Other(side), 30)).Trunk(0, Toward(side, 4));
    });
    AddBothSides(poses, "relaxed, one knee bent", [](Side side) {
        return PoseBuilder()
            .WeightOn(Other(side))
            .Thigh(side, 12, -2, -15)
            .Knee(side, 28)
            .FlatFoot(side, 25)
            .Head(4, 0, Toward(Other(side), 5));
    });
    return poses;
}

std::vector<NamedPose> Standing2Poses() {
    std::vector<NamedPose> poses = {
        {"model pose", PoseBuilder().WeightOn(Right).HandOnHip(Right).HandBehindHead(Left).Head(0, 10, 8)},
        {"fist pump", PoseBuilder().ArmUp(Right).Arm(Left, -70, 20).Elbow(Left, 100).Hands(Fist).Head(-10)},
        {"pointing at you",
         PoseBuilder().PointForward(Right).HandOnHip(Left).Trunk(5, 0, -10).WeightOn(Left)},
        {"cheeks in hands", PoseBuilder().HandToCheek(Left).HandToCheek(Right).Head(0, 0, 10)},
        {"arms spread", PoseBuilder().Trunk(-10).Arms(-20, -10).Elbows(10).Hands(Open).Head(-15)},
        {"fighting stance", PoseBuilder().FistsAtChin().Step(Left, 12).Trunk(10).Head(5)},
        {"arms in a circle", PoseBuilder().Arms(50, 50, 30).Elbows(70)},
        {"shrugging", PoseBuilder()
                          .Arms(-60, 10, 60)
                          .Elbows(90, 60)
                          .Hands(Open)
                          .Shoulder(Left, 20)
                          .Shoulder(Right, 20)
                          .Head(0, 0, 12)},
    };
    poses.push_back({"model pose, mirrored",
                     PoseBuilder().WeightOn(Left).HandOnHip(Left).HandBehindHead(Right).Head(0, -10, -8)});
    poses.push_back({"fist pump, left", PoseBuilder()
                                            .ArmUp(Left)
                                            .Arm(Right, -70, 20)
                                            .Elbow(Right, 100)
                                            .Hands(Fist)
                                            .Head(-10)
                                            .WeightOn(Right)});
    poses.push_back({"pointing at you, left hand",
                     PoseBuilder().PointForward(Left).HandOnHip(Right).Trunk(5, 0, 10).WeightOn(Right)});
    poses.push_back({"fighting stance, right foot forward",
                     PoseBuilder().FistsAtChin().Step(Right, 12).Trunk(10, 0, 15).Head(5, -10)});
    poses.push_back({"victory, fists up",
                     PoseBuilder().ArmUp(Left).ArmUp(Right).Hands(Fist).Thighs(0, 8).Head(-15).Trunk(-5)});
    poses.push_back({"proud, chest out", PoseBuilder().HandOnHip(Left).HandOnHip(Right).Trunk(-8).Head(-12)});
    AddBothSides(poses, "peace sign, leaning", [](Side side) {
        return PoseBuilder()
            .PeaceSign(side)
            .HandOnHip(Other(side))
            .Trunk(8, Toward(side, 8))
            .Head(0, Toward(Other(side), 5), Toward(side, 12));
    });
    AddBothSides(poses, "hands behind the head, hip out", [](Side side) {
        return PoseBuilder().HandBehindHead(Left).HandBehindHead(Right).WeightOn(side).Trunk(0,
                                                                                             Toward(side, 6));
    });
    AddBothSides(poses, "pointing up", [](Side side) {
        return PoseBuilder()
            .ArmUp(side)
            .Fingers(side, Point)
            .HandOnHip(Other(side))
            .Head(-20, Toward(side, 10));
    });
    AddBothSides(poses, "sulking, turned away", [](Side side) {
        return PoseBuilder()
            .ArmsCrossed()
            .Body(0, Toward(side, 30))
            .Head(-5, Toward(side, 30), Toward(Other(side), 6));
    });
    AddBothSides(poses, "calling out", [](Side side) {
        return PoseBuilder()
            .Wave(side)
            .Arm(side, 30, 35, 60)
            .Elbow(side, 40)
            .HandOnHip(Other(side))
            .Head(-10, Toward(side, 15));
    });
    return poses;
}

std::vector<NamedPose> Standing3Poses() {
    std::vector<NamedPose> poses = {
        {"walking", PoseBuilder()
                        .Step(Left, 20)
                        .Arm(Left, -80, -20)
                        .Arm(Right, -75, 25)
                        .Elbow(Left, 20)
                        .Elbow(Right, 25)},
        {"running", PoseBuilder()
                        .OnOneFoot(Left)
                        .Thigh(Right, 60)
                        .Knee(Right, 90)
                        .Thigh(Left, -10)
                        .Knee(Left, 20)
                        .Arm(Left, -60, 40)
                        .Elbow(Left, 90)
                        .Arm(Right, -70, -30)
                        .Elbow(Right, 90)
                        .Hands(Fist)
                        .Trunk(10)},
        {"looking back", PoseBuilder()
                             .Body(0, 160)
                             .Trunk(0, 0, -30)
                             .Head(0, -40)
                             .HandBehindBack(Left)
                             .HandBehindBack(Right)
                             .Arms(-70, -44, -70)},
        {"on tiptoe", PoseBuilder().ArmUp(Left).ArmUp(Right).FlatFeet(30).Head(-15)},
        {"hands on the knees", PoseBuilder()
                                   .Body(40)
                                   .Thighs(60)
                                   .Knees(40)
                                   .FlatFeet()
                                   .Trunk(10)
                                   .Head(-25)
                                   .Arms(-55, 58, -42)
                                   .Elbows(27)},
        {"standing on one leg", PoseBuilder()
                                    .OnOneFoot(Left)
                                    .Thigh(Right, 0, 5)
                                    .Knee(Right, 90)
                                    .Foot(Right, 30)
                                    .Arms(-10, 10)
                                    .Elbows(10)
                                    .Hands(Open)},
        {"shading the eyes", PoseBuilder().Salute(Right).Head(-5, 20).HandOnHip(Left)},
        {"leaning to the side",
         PoseBuilder().HandBehindBack(Left).HandBehindBack(Right).Trunk(0, 12).WeightOn(Left).Head(0, 0, 8)},
    };
    poses.push_back({"walking, right foot forward", PoseBuilder()
                                                        .Step(Right, 20)
                                                        .Arm(Right, -80, -20)
                                                        .Arm(Left, -75, 25)
                                                        .Elbow(Right, 20)
                                                        .Elbow(Left, 25)});
    poses.push_back({"running, on the right foot", PoseBuilder()
                                                       .OnOneFoot(Right)
                                                       .Thigh(Left, 60)
                                                       .Knee(Left, 90)
                                                       .Thigh(Right, -10)
                                                       .Knee(Right, 20)
                                                       .Arm(Right, -60, 40)
                                                       .Elbow(Right, 90)
                                                       .Arm(Left, -70, -30)
                                                       .Elbow(Left, 90)
                                                       .Hands(Fist)
                                                       .Trunk(10)});
    poses.push_back({"looking back, the other way", PoseBuilder()
                                                        .Body(0, -160)
                                                        .Trunk(0, 0, 30)
                                                        .Head(0, 40)
                                                        .HandBehindBack(Left)
                                                        .HandBehindBack(Right)
                                                        .Arms(-70, -44, -70)});
    poses.push_back({"standing on the right leg", PoseBuilder()
                                                      .OnOneFoot(Right)
                                                      .Thigh(Left, 0, 5)
                                                      .Knee(Left, 90)
                                                      .Foot(Left, 30)
                                                      .Arms(-10, 10)
                                                      .Elbows(10)
                                                      .Hands(Open)});
    poses.push_back(
        {"shading the eyes, left hand", PoseBuilder().Salute(Left).Head(-5, -20).HandOnHip(Right)});
    poses.push_back(
        {"leaning to the other side",
         PoseBuilder().HandBehindBack(Left).HandBehindBack(Right).Trunk(0, -12).WeightOn(Right).Head(0, 0,
                                                                                                     -8)});
    poses.push_back({"peering forward", PoseBuilder()
                                            .HandBehindBack(Left)
                                            .HandBehindBack(Right)
                                            .Body(20)
                                            .Thighs(22)
                                            .FlatFeet()
                                            .Trunk(15)
                                            .Head(-25)});
    AddBothSides(poses, "lunge", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 40)
            .Knee(side, 45)
            .FlatFoot(side)
            .Thigh(Other(side), -12)
            .Knee(Other(side), 10)
            .FlatFoot(Other(side), 15)
            .HandOnHip(Left)
            .HandOnHip(Right)
            .Body(10)
            .Trunk(5);
    });
    AddBothSides(poses, "kicking forward", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 45)
            .Knee(side, 10)
            .Foot(side, 20)
            .Arm(side, -60, -30)
            .Arm(Other(side), -40, 50)
            .Elbows(40)
            .Hands(Fist);
    });
    AddBothSides(poses, "on tiptoe, reaching up", [](Side side) {
        return PoseBuilder()
            .ArmUp(side)
            .Shoulder(side, 30)
            .ArmDown(Other(side))
            .FlatFeet(30)
            .Head(-25, Toward(side, 10));
    });
    AddBothSides(poses, "turning round", [](Side side) {
        return PoseBuilder()
            .Body(0, Toward(side, 60))
            .Step(side, 15)
            .Trunk(0, 0, Toward(Other(side), 25))
            .Head(0, Toward(Other(side), 30))
            .Arm(side, -60, -20)
            .Arm(Other(side), -65, 30)
            .Elbows(30);
    });
    AddBothSides(poses, "walking, waving", [](Side side) {
        return PoseBuilder()
            .Step(Other(side), 18)
            .Wave(side)
            .Arm(Other(side), -75, -15)
            .Elbow(Other(side), 20)
            .Head(0, Toward(side, 15), Toward(side, 6));
    });
    return poses;
}

}  // namespace kelvaro::poses
