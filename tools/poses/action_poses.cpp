// Exercising, treading, apologising, grabbing, jumping and flying poses.
#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {
namespace {
using enum Side;
using enum HandShape;
}  // namespace

std::vector<NamedPose> GymnasticPoses() {
    std::vector<NamedPose> poses = {
        {"stretching up", PoseBuilder().OnFeet().ArmUp(Left).ArmUp(Right).Head(-10)},
        {"side bend", PoseBuilder()
                          .OnFeet()
                          .ArmUp(Right)
                          .Arm(Right, 60, 10)
                          .Arm(Left, -55, 10)
                          .Elbow(Left, 30)
                          .Trunk(0, 25)
                          .Head(0, 0, 10)
                          .Thighs(0, 8)},
        {"forward bend", PoseBuilder().OnFeet().Body(60).Thighs(72).FlatFeet().Trunk(30).Arms(-10, 90)},
        {"knee raise", PoseBuilder()
                           .OnOneFoot(Left)
                           .Thigh(Right, 90)
                           .Knee(Right, 90)
                           .Foot(Right, 20)
                           .Arm(Left, -60, 45)
                           .Elbow(Left, 90)
                           .Arm(Right, -65, -25)
                           .Elbow(Right, 60)
                           .Hands(Fist)},
        {"arms out to the sides", PoseBuilder().OnFeet().Arms(0, 0).Elbows(0).Hands(Flat).Thighs(0, 10)},
        {"squat",
         PoseBuilder().OnFeet().Thighs(95).Knees(100).FlatFeet().Body(30).ReachForward(Left, 0).ReachForward(
             Right, 0)},
    };
    poses.push_back(
        {"touching the toes",
         PoseBuilder().OnFeet().Body(70).Thighs(85).FlatFeet().Trunk(40).Arms(-60, 80).Elbows(5).Head(10)});
    poses.push_back({"arms up, on tiptoe",
                     PoseBuilder().OnFeet().ArmUp(Left).ArmUp(Right).Hands(Flat).FlatFeet(30).Head(-20)});
    poses.push_back({"wide squat, hands together",
                     PoseBuilder().OnFeet().Thighs(70, 35, 40).Knees(90).FlatFeet().Body(10).PrayerHands()});
    poses.push_back({"leaning back, arms up",
                     PoseBuilder().OnFeet().ArmUp(Left).ArmUp(Right).Trunk(-20).Head(-25).Thighs(-5)});
    poses.push_back(
        {"arms forward, fists",
         PoseBuilder().OnFeet().ReachForward(Left, 0).ReachForward(Right, 0).Hands(Fist).Thighs(0, 10)});
    poses.push_back({"sit-up", PoseBuilder()
                                   .Thighs(100)
                                   .Knees(110)
                                   .FlatFeet()
                                   .Body(-40)
                                   .HandBehindHead(Left)
                                   .HandBehindHead(Right)
                                   .Trunk(15)});
    AddBothSides(poses, "sitting, reaching for one foot", [](Side side) {
        return PoseBuilder()
            .SitOnFloor()
            .Thighs(90, 25)
            .Trunk(35, 0, Toward(Other(side), 20))
            .Arms(-40, 80)
            .Elbows(5)
            .Hands(Open)
            .Head(15, Toward(Other(side), 15));
    });
    AddBothSides(poses, "lunge, arms up", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Thigh(side, 50)
            .Knee(side, 55)
            .FlatFoot(side)
            .Thigh(Other(side), -15)
            .Knee(Other(side), 10)
            .FlatFoot(Other(side), 25)
            .ArmUp(Left)
            .ArmUp(Right)
            .Hands(Flat);
    });
    AddBothSides(poses, "twist", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Thighs(0, 10)
            .Trunk(0, 0, Toward(side, 40))
            .Head(0, Toward(side, 20))
            .Arms(0, 0)
            .Elbows(5)
            .Hands(Flat);
    });
    AddBothSides(poses, "arm stretch across the chest", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Arm(side, -45, 105)
            .Elbow(side, 0)
            .Arm(Other(side), -60, 45, 10)
            .Elbow(Other(side), 100)
            .Head(0, Toward(Other(side), 15));
    });
    AddBothSides(poses, "quad stretch", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, -10)
            .Knee(side, 135)
            .Foot(side, 40)
            .Arm(side, -70, -30)
            .Elbow(side, 30)
            .ArmUp(Other(side))
            .Head(-5);
    });
    AddBothSides(poses, "leg swing forward", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 70)
            .Knee(side, 5)
            .Foot(side, 30)
            .Arms(0, 10)
            .Elbows(5)
            .Hands(Flat)
            .Body(0);
    });
    poses.push_back({"side bend, the other way", PoseBuilder()
                                                     .OnFeet()
                                                     .ArmUp(Left)
                                                     .Arm(Left, 60, 10)
                                                     .Arm(Right, -55, 10)
                                                     .Elbow(Right, 30)
                                                     .Trunk(0, -25)
                                                     .Head(0, 0, -10)
                                                     .Thighs(0, 8)});
    poses.push_back(
        {"side bend, both arms up",
         PoseBuilder().OnFeet().ArmUp(Left).ArmUp(Right).Hands(Flat).Trunk(0, 20).Head(0, 0, 10).Thighs(0,
                                                                                                        12)});

    return poses;
}

std::vector<NamedPose> TreadOnPoses() {
    std::vector<NamedPose> poses = {
        {"stepping down", PoseBuilder()
                              .OnOneFoot(Left)
                              .Thigh(Right, 60)
                              .Knee(Right, 50)
                              .FlatFoot(Right)
                              .HandOnHip(Left)
                              .HandOnHip(Right)},
        {"arms crossed",
         PoseBuilder().OnOneFoot(Left).Thigh(Right, 80).Knee(Right, 60).FlatFoot(Right).ArmsCrossed()},
        {"stomping",
         PoseBuilder().OnOneFoot(Right).Thigh(Left, 70).Knee(Left, 90).FlatFoot(Left).Hands(Fist).Arms(-60,
                                                                                                       -20)},
        {"foot up high",
         PoseBuilder().OnOneFoot(Left).Thigh(Right, 95).Knee(Right, 95).FlatFoot(Right).Trunk(20)},
        {"pointing down", PoseBuilder()
                              .OnOneFoot(Left)
                              .Thigh(Right, 50)
                              .Knee(Right, 40)
                              .FlatFoot(Right)
                              .PointForward(Right)
                              .Arm(Right, -40, 70)
                              .Head(25)
                              .HandOnHip(Left)},
        {"left foot raised",
         PoseBuilder().OnOneFoot(Right).Thigh(Left, 60).Knee(Left, 50).FlatFoot(Left).HandOnHip(Right)},
    };
    poses.push_back({"stepping down, right foot", PoseBuilder()
                                                      .OnOneFoot(Right)
                                                      .Thigh(Left, 60)
                                                      .Knee(Left, 50)
                                                      .FlatFoot(Left)
                                                      .HandOnHip(Left)
                                                      .HandOnHip(Right)});
    poses.push_back(
        {"arms crossed, left foot",
         PoseBuilder().OnOneFoot(Right).Thigh(Left, 80).Knee(Left, 60).FlatFoot(Left).ArmsCrossed().Head(
             15)});
    poses.push_back(
        {"stomping, right foot",
         PoseBuilder().OnOneFoot(Left).Thigh(Right, 70).Knee(Right, 90).FlatFoot(Right).Hands(Fist).Arms(
             -60, -20)});
    poses.push_back({"foot up high, left",
                     PoseBuilder().OnOneFoot(Right).Thigh(Left, 95).Knee(Left, 95).FlatFoot(Left).Trunk(20)});
    AddBothSides(poses, "foot on it, pointing down", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 65)
            .Knee(side, 60)
            .FlatFoot(side)
            .Trunk(15)
            .Arm(Other(side), -40, 70)
            .Elbow(Other(side), 5)
            .Fingers(Other(side), Point)
            .HandOnHip(side)
            .Head(30, Toward(side, 5));
    });
    AddBothSides(poses, "foot on it, fist raised", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 60)
            .Knee(side, 55)
            .FlatFoot(side)
            .ArmUp(side)
            .Fingers(side, Fist)
            .HandOnHip(Other(side))
            .Head(-15);
    });
    AddBothSides(poses, "grinding it in", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 40, 5, -20)
            .Knee(side, 30)
            .FlatFoot(side)
            .Trunk(10, 0, Toward(side, 10))
            .Arms(-70, 10)
            .Elbows(30)
            .Hands(Fist)
            .Head(30);
    });
    AddBothSides(poses, "looking down at it, hands behind", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 50)
            .Knee(side, 45)
            .FlatFoot(side)
            .HandBehindBack(Left)
            .HandBehindBack(Right)
            .Head(35, 0, Toward(side, 8));
    });
    AddBothSides(poses, "foot on it, leaning on the knee", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 85)
            .Knee(side, 85)
            .FlatFoot(side)
            .Trunk(20)
            .Arm(side, -60, 55, -30)
            .Elbow(side, 40)
            .HandOnHip(Other(side))
            .Head(-5, Toward(side, 10));
    });
    AddBothSides(poses, "foot on it, peace sign", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 55)
            .Knee(side, 50)
            .FlatFoot(side)
            .PeaceSign(Other(side))
            .HandOnHip(side)
            .Head(0, 0, Toward(Other(side), 10));
    });
    AddBothSides(poses, "stamping, arms out", [](Side side) {
        return PoseBuilder()
            .OnOneFoot(Other(side))
            .Thigh(side, 75)
            .Knee(side, 95)
            .FlatFoot(side)
            .Arms(-40, 20)
            .Elbows(30)
            .Hands(Fist)
            .Trunk(-5)
            .Head(10);
    });
    return poses;
}

std::vector<NamedPose> ApologizePoses() {
    std::vector<NamedPose> poses = {
        {"deep bow",
         PoseBuilder().OnFeet().Body(55).Thighs(63).FlatFeet().Trunk(10).Head(10).HandsClaspedFront()},
        {"slight bow",
         PoseBuilder().OnFeet().Body(20).Thighs(23).FlatFeet().Trunk(10).Head(15).HandsClaspedFront()},
        {"hands together", PoseBuilder().OnFeet().PrayerHands().Head(10, 0, 12).Trunk(8)},
        // The forearms rest on the floor before the knees, the hands beside the head.
        {"kneeling bow",
         PoseBuilder().Thighs(120).Knees(142).Feet(50).Body(80).Arms(-20, 75).Elbows(100).Hands(Flat).Head(
             20)},
        {"hand behind the head",
         PoseBuilder().OnFeet().Body(25).Thighs(28).FlatFeet().HandBehindHead(Right).Head(10, 0, -10)},
        {"head down", PoseBuilder().OnFeet().HandsClaspedFront().Head(30).Trunk(5)},
    };
    poses.push_back({"bow, hands at the sides", PoseBuilder()
                                                    .OnFeet()
                                                    .Body(40)
                                                    .Thighs(45)
                                                    .FlatFeet()
                                                    .Trunk(10)
                                                    .Head(10)
                                                    .Arms(-78, 15)
                                                    .Elbows(5)
                                                    .Hands(Flat)});
    poses.push_back({"deep bow, hands on the knees", PoseBuilder()
                                                         .OnFeet()
                                                         .Body(50)
                                                         .Thighs(60)
                                                         .Knees(15)
                                                         .FlatFeet()
                                                         .Trunk(15)
                                                         .Head(15)
                                                         .Arms(-55, 58, -42)
                                                         .Elbows(20)});
    poses.push_back({"begging, hands together",
                     PoseBuilder().OnFeet().PrayerHands().Body(15).Thighs(18).FlatFeet().Head(-5, 0, 10)});
    poses.push_back(
        {"kneeling, hands together", PoseBuilder().Kneel().PrayerHands().Trunk(15).Head(15, 0, 8)});
    poses.push_back(
        {"kneeling, head down, hands on the thighs",
         PoseBuilder().Thighs(90).Knees(160).Feet(50).Arms(-69, 34, -30).Elbows(20).Trunk(5).Head(40)});
    poses.push_back({"bowing on the knees, hands on the floor", PoseBuilder()
                                                                    .Thighs(120)
                                                                    .Knees(142)
                                                                    .Feet(50)
                                                                    .Body(80, kAcross)
                                                                    .Arms(-30, 90)
                                                                    .Elbows(20)
                                                                    .Hands(Flat)
                                                                    .Head(20)});
    poses.push_back({"sorry, fists at the chest",
                     PoseBuilder().OnFeet().FistsAtChin().Head(25).Trunk(10).Thighs(3, -3, -10)});
    poses.push_back(
        {"hands clasped, shoulders up",
         PoseBuilder().OnFeet().HandsClaspedFront().Shoulder(Left, 15).Shoulder(Right, 15).Head(20, 0, 10)});
    AddBothSides(poses, "one hand up, sorry", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Wave(side)
            .Fingers(side, Flat)
            .ArmDown(Other(side))
            .Body(15)
            .Thighs(18)
            .FlatFeet()
            .Head(10, 0, Toward(side, 10));
    });
    AddBothSides(poses, "hand to the forehead", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Salute(side)
            .Fingers(side, Open)
            .ArmDown(Other(side))
            .Head(20, 0, Toward(Other(side), 8))
            .Trunk(8);
    });
    AddBothSides(poses, "bow, hand on the chest", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Body(30)
            .Thighs(34)
            .FlatFeet()
            .HandOnChest(side)
            .HandBehindBack(Other(side))
            .Head(10);
    });
    AddBothSides(poses, "sheepish, hand behind the head", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .HandBehindHead(side)
            .ArmDown(Other(side))
            .WeightOn(Other(side))
            .Head(5, 0, Toward(Other(side), 12));
    });
    AddBothSides(poses, "bow, turned a little", [](Side side) {
        return PoseBuilder()
            .OnFeet()
            .Body(30, Toward(side, 20))
            .Thighs(34)
            .FlatFeet()
            .Trunk(10)
            .Head(15)
            .HandsClaspedFront();
    });
    AddBothSides(poses, "kneeling, bowing to one side", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .Trunk(15, Toward(side, 8))
            .Head(25, 0, Toward(side, 10))
            .HandOnChest(side)
            .HandBehindBack(Other(side));
    });
    return poses;
}

std::vector<NamedPose> GrabPoses() {
    std::vector<NamedPose> poses = {
        {"both hands", PoseBuilder().ReachForward(Left, 5).ReachForward(Right, 5).Trunk(15).Step(Left, 12)},
        {"one hand", PoseBuilder().ReachForward(Right, 0).Trunk(10, 0, 15).Step(Right, 10)},
        {"reaching up",
         PoseBuilder().ArmUp(Right).Fingers(Right, Grip).Thigh(Left, 0).FlatFeet(20).Head(-20)},
        {"grabbing at you",
         PoseBuilder().ReachForward(Left, -10).ReachForward(Right, 0).Hands(Grip).Trunk(20)},
        {"pulling",
         PoseBuilder().ReachForward(Left, 20).ReachForward(Right, 25).Hands(Grip).Body(-10).Step(Left, 20)},
        {"reaching down", PoseBuilder()
                              .Body(35)
                              .Thighs(100)
                              .Knees(110)
                              .FlatFeet()
                              .Trunk(25)
                              .Arm(Right, -60, 70)
                              .Elbow(Right, 10)
                              .Fingers(Right, Grip)
                              .Arm(Left, -60, 40)
                              .Elbow(Left, 60)},
    };
    poses.push_back({"reaching up, both hands",
                     PoseBuilder().ArmUp(Left).ArmUp(Right).Hands(Grip).FlatFeet(25).Head(-25)});
    poses.push_back(
        {"hugging", PoseBuilder().Arms(-30, 70, -20).Elbows(70).Hands(Open).Trunk(10).Step(Left, 10)});
    poses.push_back({"holding a pole", PoseBuilder()
                                           .Arm(Left, -45, 70)
                                           .Elbow(Left, 30)
                                           .Arm(Right, -20, 75)
                                           .Elbow(Right, 40)
                                           .Hands(Grip)
                                           .Trunk(5)
                                           .Head(0, 15)});
    poses.push_back({"tug of war", PoseBuilder()
                                       .ReachForward(Left, 30)
                                       .ReachForward(Right, 35)
                                       .Hands(Grip)
                                       .Elbows(25)
                                       .Body(-10)
                                       .Step(Right, 18)
                                       .Knee(Right, 25)
                                       .Head(10)});
    poses.push_back({"lifting a box", PoseBuilder()
                                          .Body(35)
                                          .Thighs(100)
                                          .Knees(110)
                                          .FlatFeet()
                                          .Trunk(20)
                                          .Arms(-60, 60)
                                          .Elbows(30)
                                          .Hands(Grip)
                                          .Head(-10)});
    AddBothSides(poses, "reaching for a shelf", [](Side side) {
        return PoseBuilder()
            .ArmUp(side)
            .Shoulder(side, 30)
            .Fingers(side, Grip)
            .Arm(Other(side), -70, 10)
            .Elbow(Other(side), 20)
            .FlatFeet(30)
            .Trunk(0, Toward(Other(side), 8))
            .Head(-25, Toward(side, 10));
    });
    AddBothSides(poses, "grabbing the side", [](Side side) {
        return PoseBuilder()
            .Arm(side, -20, 30)
            .Elbow(side, 10)
            .Fingers(side, Grip)
            .Trunk(5, Toward(side, 10), Toward(side, 20))
            .Head(0, Toward(side, 35))
            .ArmDown(Other(side))
            .WeightOn(side);
    });
    AddBothSides(poses, "snatching, stepping in", [](Side side) {
        return PoseBuilder()
            .ReachForward(side, 5)
            .Fingers(side, Grip)
            .Arm(Other(side), -70, -30)
            .Elbow(Other(side), 40)
            .Hands(Fist)
            .Fingers(side, Grip)
            .Step(side, 22)
            .Trunk(15, 0, Toward(Other(side), 15));
    });
    AddBothSides(poses, "catching", [](Side side) {
        return PoseBuilder()
            .ReachForward(side, -25)
            .Fingers(side, Open)
            .ReachForward(Other(side), -10)
            .Fingers(Other(side), Open)
            .Trunk(0, Toward(side, 10))
            .Head(-20, Toward(side, 15));
    });
    AddBothSides(poses, "holding on overhead", [](Side side) {
        return PoseBuilder()
            .ArmUp(side)
            .Elbow(side, 20)
            .Fingers(side, Grip)
            .HandOnHip(Other(side))
            .WeightOn(Other(side))
            .Head(-5, 0, Toward(side, 8));
    });
    AddBothSides(poses, "pulling a rope down", [](Side side) {
        return PoseBuilder()
            .ArmUp(side)
            .Elbow(side, 60)
            .Fingers(side, Grip)
            .ReachForward(Other(side), 30)
            .Fingers(Other(side), Grip)
            .Elbow(Other(side), 40)
            .Knees(20)
            .FlatFeet()
            .Body(5)
            .Head(-10);
    });
    AddBothSides(poses, "picking up from the floor", [](Side side) {
        return PoseBuilder()
            .Body(45)
            .Thighs(60)
            .Knees(30)
            .FlatFeet()
            .Trunk(30)
            .Arm(side, -60, 80)
            .Elbow(side, 5)
            .Fingers(side, Grip)
            .HandOnHip(Other(side))
            .Head(10);
    });
    AddBothSides(poses, "grabbing a collar", [](Side side) {
        return PoseBuilder()
            .ReachForward(side, -5)
            .Elbow(side, 50)
            .Fingers(side, Grip)
            .Arm(Other(side), -70, 20)
            .Elbow(Other(side), 90)
            .Fingers(Other(side), Fist)
            .Trunk(10)
            .Step(side, 12)
            .Head(-5);
    });
    return poses;
}

std::vector<NamedPose> JumpPoses() {
    std::vector<NamedPose> poses = {
        {"arms up", PoseBuilder()
                        .ArmUp(Left)
                        .ArmUp(Right)
                        .Thigh(Left, -10)
                        .Thigh(Right, -5)
                        .Knee(Left, 60)
                        .Knee(Right, 50)
                        .Feet(40)
                        .Lift(0.25f)},
        {"star jump", PoseBuilder().Arms(45, 0).Elbows(5).Hands(Open).Thighs(5, 30).Feet(30).Lift(0.3f)},
        {"tuck jump",
         PoseBuilder().Thighs(90).Knees(120).Feet(30).ReachForward(Left, 10).ReachForward(Right, 10).Lift(
             0.35f)},
        {"leap", PoseBuilder()
                     .Body(10)
                     .Thigh(Left, 70)
                     .Knee(Left, 10)
                     .Thigh(Right, -20)
                     .Knee(Right, 30)
                     .Foot(Left, 20)
                     .Foot(Right, 40)
                     .Arm(Left, 10, 40)
                     .Arm(Right, 0, -20)
                     .Lift(0.3f)},
        {"knee and fist up", PoseBuilder()
                                 .Thigh(Right, 80)
                                 .Knee(Right, 90)
                                 .Thigh(Left, -10)
                                 .Knee(Left, 40)
                                 .Foot(Left, 30)
                                 .Foot(Right, 20)
                                 .ArmUp(Right)
                                 .Fingers(Right, Fist)
                                 .Lift(0.25f)},
        {"feet kicked back",
         PoseBuilder().Thighs(-10).Knee(Left, 110).Knee(Right, 100).Feet(40).FistsAtChin().Lift(0.3f)},
    };
    poses.push_back(
        {"arms up, legs apart",
         PoseBuilder().ArmUp(Left).ArmUp(Right).Hands(Fist).Thighs(0, 20).Knees(20).Feet(40).Head(-20).Lift(
             0.3f)});
    poses.push_back(
        {"squat jump",
         PoseBuilder().Thighs(70, 20).Knees(100).Feet(40).Arms(-30, 40).Elbows(30).Hands(Open).Lift(0.3f)});
    poses.push_back({"heels kicked up, arms back", PoseBuilder()
                                                       .Thighs(5)
                                                       .Knees(120)
                                                       .Feet(40)
                                                       .Arms(-70, -50)
                                                       .Elbows(10)
                                                       .Hands(Open)
                                                       .Trunk(-10)
                                                       .Head(-15)
                                                       .Lift(0.35f)});
    poses.push_back(
        {"pike",
         PoseBuilder().Thighs(85, 10).Knees(5).Feet(40).Arms(-40, 80).Elbows(5).Hands(Open).Trunk(20).Lift(
             0.4f)});
    poses.push_back({"jump for joy, arms spread", PoseBuilder()
                                                      .Arms(30, 10)
                                                      .Elbows(10)
                                                      .Hands(Open)
                                                      .Thighs(-15)
                                                      .Knees(70)
                                                      .Feet(40)
                                                      .Trunk(-15)
                                                      .Head(-25)
                                                      .Lift(0.35f)});
    poses.push_back({"leaping, the other leg", PoseBuilder()
                                                   .Body(10)
                                                   .Thigh(Right, 70)
                                                   .Knee(Right, 10)
                                                   .Thigh(Left, -20)
                                                   .Knee(Left, 30)
                                                   .Foot(Right, 20)
                                                   .Foot(Left, 40)
                                                   .Arm(Right, 10, 40)
                                                   .Arm(Left, 0, -20)
                                                   .Lift(0.3f)});
    AddBothSides(poses, "one knee up, peace sign", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 80)
            .Knee(side, 100)
            .Foot(side, 30)
            .Thigh(Other(side), -5)
            .Knee(Other(side), 50)
            .Foot(Other(side), 40)
            .PeaceSign(side)
            .Arm(Other(side), 20, 0)
            .Elbow(Other(side), 10)
            .Fingers(Other(side), Open)
            .Lift(0.25f);
    });
    AddBothSides(poses, "jumping sideways, fist up", [](Side side) {
        return PoseBuilder()
            .Body(0, 0, Toward(side, 15))
            .Thigh(side, 20, 25)
            .Thigh(Other(side), 0, -5)
            .Knees(20)
            .Feet(30)
            .ArmUp(Other(side))
            .Fingers(Other(side), Fist)
            .Arm(side, -60, 10)
            .Elbow(side, 30)
            .Lift(0.3f);
    });
    AddBothSides(poses, "running leap", [](Side side) {
        return PoseBuilder()
            .Body(15)
            .Thigh(side, 60)
            .Knee(side, 70)
            .Foot(side, 30)
            .Thigh(Other(side), -20)
            .Knee(Other(side), 60)
            .Foot(Other(side), 40)
            .Arm(side, -60, -40)
            .Elbow(side, 80)
            .Arm(Other(side), -50, 60)
            .Elbow(Other(side), 80)
            .Hands(Fist)
            .Lift(0.35f);
    });
    AddBothSides(poses, "side kick in the air", [](Side side) {
        return PoseBuilder()
            .Body(0, 0, Toward(Other(side), 15))
            .Thigh(side, 10, 45)
            .Knee(side, 5)
            .Thigh(Other(side), 0, 5)
            .Knee(Other(side), 70)
            .Feet(30)
            .Arms(20, 0)
            .Elbows(10)
            .Hands(Fist)
            .Lift(0.35f);
    });
    AddBothSides(poses, "turning jump", [](Side side) {
        return PoseBuilder()
            .Body(0, Toward(side, 45))
            .Thighs(30)
            .Knees(80)
            .Feet(40)
            .ArmUp(side)
            .Arm(Other(side), -20, 40)
            .Elbow(Other(side), 60)
            .Head(-10, Toward(Other(side), 30))
            .Lift(0.3f);
    });
    AddBothSides(poses, "waving in the air", [](Side side) {
        return PoseBuilder()
            .Wave(side)
            .Arm(Other(side), -40, -20)
            .Elbow(Other(side), 20)
            .Fingers(Other(side), Open)
            .Thighs(-10)
            .Knee(side, 90)
            .Knee(Other(side), 50)
            .Feet(40)
            .Head(0, 0, Toward(side, 10))
            .Lift(0.3f);
    });
    return poses;
}

std::vector<NamedPose> FlyPoses() {
    std::vector<NamedPose> poses = {
        {"arm forward",
         PoseBuilder().Body(80, kAcross).ArmUp(Right).Knee(Left, 30).Feet(40).Head(-50).Lift(0.6f)},
        {"floating",
         PoseBuilder().Arms(-30, 10).Elbows(20).Hands(Open).Knee(Left, 20).Knee(Right, 10).Feet(40).Lift(
             0.4f)},
        {"gliding", PoseBuilder().Body(80, kAcross).Arms(0, 0).Feet(40).Head(-50).Lift(0.7f)},
        {"sitting in the air", PoseBuilder().Thighs(90, 20, 30).Knees(110).Lift(0.5f)},
        {"diving", PoseBuilder().Body(120, kAcross).ArmUp(Left).ArmUp(Right).Feet(40).Head(-30).Lift(0.5f)},
        {"on the back", PoseBuilder().LieOnBack(kAcross).Arms(-40, 0).Knee(Left, 20).Lift(0.4f)},
    };
    poses.push_back({"superhero, fist forward", PoseBuilder()
                                                    .Body(80, kAcross)
                                                    .ArmUp(Right)
                                                    .Fingers(Right, Fist)
                                                    .Arm(Left, -80, -10)
                                                    .Elbow(Left, 10)
                                                    .Knee(Left, 30)
                                                    .Feet(40)
                                                    .Head(-50)
                                                    .Lift(0.6f)});
    poses.push_back({"superhero, both fists forward", PoseBuilder()
                                                          .Body(80, kAcross)
                                                          .ArmUp(Left)
                                                          .ArmUp(Right)
                                                          .Hands(Fist)
                                                          .Feet(40)
                                                          .Knee(Right, 20)
                                                          .Head(-50)
                                                          .Lift(0.6f)});
    poses.push_back(
        {"soaring up",
         PoseBuilder().ArmUp(Left).ArmUp(Right).Hands(Flat).Feet(45).Knee(Left, 25).Head(-30).Lift(0.6f)});
    poses.push_back({"floating, cross-legged",
                     PoseBuilder().SitCrossLegged().Arms(-50, 40, -20).Elbows(15).Hands(Open).Lift(0.5f)});
    poses.push_back({"swimming through the air", PoseBuilder()
                                                     .Body(80, kAcross)
                                                     .Arms(20, 20)
                                                     .Elbows(20)
                                                     .Hands(Flat)
                                                     .Thighs(0, 10)
                                                     .Knee(Left, 40)
                                                     .Feet(40)
                                                     .Head(-45)
                                                     .Lift(0.6f)});
    poses.push_back({"falling, arms up", PoseBuilder()
                                             .Body(-20)
                                             .ArmUp(Left)
                                             .ArmUp(Right)
                                             .Hands(Open)
                                             .Thighs(30)
                                             .Knees(60)
                                             .Feet(30)
                                             .Head(-20)
                                             .Lift(0.6f)});
    AddBothSides(poses, "banking", [](Side side) {
        return PoseBuilder()
            .Body(80, kAcross, Toward(side, 30))
            .Arms(0, 0)
            .Elbows(10)
            .Hands(Flat)
            .Arm(side, -10, 0)
            .Feet(40)
            .Head(-50, Toward(side, 15))
            .Lift(0.6f);
    });
    AddBothSides(poses, "one arm forward, looking back", [](Side side) {
        return PoseBuilder()
            .Body(75, kAcross)
            .ArmUp(side)
            .Fingers(side, Flat)
            .Arm(Other(side), -80, -10)
            .Knee(Other(side), 40)
            .Feet(40)
            .Head(-40, Toward(Other(side), 30))
            .Lift(0.6f);
    });
    AddBothSides(poses, "lying on the air, head on a hand", [](Side side) {
        return PoseBuilder()
            .LieOnSide(side, Toward(side, kAcross))
            .Thigh(Other(side), 50)
            .Knee(Other(side), 70)
            .Arm(side, 50, 20)
            .Elbow(side, 140)
            .Arm(Other(side), -60, 50)
            .Elbow(Other(side), 30)
            .Lift(0.5f);
    });
    AddBothSides(poses, "rising, one knee up", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 70)
            .Knee(side, 90)
            .Foot(side, 40)
            .Feet(45)
            .Foot(side, 40)
            .ArmUp(side)
            .Fingers(side, Fist)
            .Arm(Other(side), -70, -10)
            .Elbow(Other(side), 10)
            .Head(-20)
            .Lift(0.5f);
    });
    AddBothSides(poses, "drifting, waving", [](Side side) {
        return PoseBuilder()
            .Wave(side)
            .Arm(Other(side), -30, 10)
            .Elbow(Other(side), 20)
            .Fingers(Other(side), Open)
            .Thigh(side, 20)
            .Knee(side, 40)
            .Knee(Other(side), 15)
            .Feet(40)
            .Head(0, 0, Toward(side, 10))
            .Lift(0.45f);
    });
    AddBothSides(poses, "diving, turned", [](Side side) {
        return PoseBuilder()
            .Body(110, kAcross, Toward(side, 30))
            .ArmUp(Left)
            .ArmUp(Right)
            .Hands(Flat)
            .Knee(side, 30)
            .Feet(40)
            .Head(-30)
            .Lift(0.5f);
    });
    AddBothSides(poses, "on the back, arm behind the head", [](Side side) {
        return PoseBuilder()
            .LieOnBack(kAcross)
            .HandBehindHead(side)
            .Arm(Other(side), -30, 10)
            .Elbow(Other(side), 20)
            .Thigh(side, 40)
            .Knee(side, 80)
            .Lift(0.5f);
    });
    return poses;
}

}  // namespace kelvaro::poses
