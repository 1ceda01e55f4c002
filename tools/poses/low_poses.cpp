// Crouching, kneeling and sitting poses (on the floor and on a chair).
#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {
namespace {
using enum Side;
using enum HandShape;

// A deep squat on flat feet, knees apart, the hips tipped forward over the feet.
PoseBuilder Squat() {
    // FlatFeet may come before Body here because the ankle angle is only worked out when the pose
    // is built: 120 - 25 - 135 = -40, so the toes are pulled up 40° towards the shins.
    return PoseBuilder().Thighs(120, 15, 15).Knees(135).FlatFeet().Body(25).Trunk(10);
}

}  // namespace

std::vector<NamedPose> CrouchingPoses() {
    std::vector<NamedPose> poses = {
        {"squat", Squat()},
        {"arms round the knees", Squat().Arms(-53, 72, -35).Elbows(32).Wrists(2, 32)},
        {"chin in the hands", Squat().Arms(-47, 84, 37).Elbows(130).Wrists(-2, 6)},
        {"half crouch", PoseBuilder()
                            .Thighs(85, 5)
                            .Knees(90)
                            .FlatFeet()
                            .Body(35)
                            .Trunk(15)
                            .Arms(-55, 58, -42)
                            .Elbows(27)
                            .Wrists(-42, -8)},
        {"squat on tiptoe", Squat().FlatFeet(35).Toes(Left, 30).Toes(Right, 30).PeaceSign(Right)},
        {"looking up", Squat().Head(-20)},
    };
    poses.push_back(
        {"squat, arms out front", Squat().ReachForward(Left, 10).ReachForward(Right, 10).Body(15)});
    poses.push_back({"squat, fists at the chin", Squat().FistsAtChin().Head(5)});
    poses.push_back(
        {"squat, hands behind the head", Squat().HandBehindHead(Left).HandBehindHead(Right).Body(15)});
    poses.push_back({"squat, looking down", Squat().Arms(-53, 72, -35).Elbows(32).Wrists(2, 32).Head(30)});
    poses.push_back({"squat on tiptoe, hands on the knees",
                     Squat().FlatFeet(35).Toes(Left, 30).Toes(Right, 30).Arms(-55, 58, -42).Elbows(27)});
    poses.push_back(
        {"squat, hands clasped", Squat().Arms(-60, 60, -20).Elbows(60).Hands(Grip).Head(10, 0, 8)});
    AddBothSides(poses, "squat, waving", [](Side side) {
        return Squat()
            .Wave(side)
            .Arm(Other(side), -53, 72, -35)
            .Elbow(Other(side), 32)
            .Head(0, 0, Toward(side, 8));
    });
    AddBothSides(poses, "squat, pointing at the floor", [](Side side) {
        return Squat()
            .Arm(side, -60, 70)
            .Elbow(side, 5)
            .Fingers(side, Point)
            .Arm(Other(side), -53, 72, -35)
            .Elbow(Other(side), 32)
            .Head(25, Toward(side, 10));
    });
    AddBothSides(poses, "squat, head tilted on the hands", [](Side side) {
        return Squat().Arms(-47, 84, 37).Elbows(130).Wrists(-2, 6).Head(0, 0, Toward(side, 15));
    });
    AddBothSides(poses, "half crouch, looking aside", [](Side side) {
        return PoseBuilder()
            .Thighs(85, 5)
            .Knees(90)
            .FlatFeet()
            .Body(35)
            .Trunk(15)
            .Arms(-55, 58, -42)
            .Elbows(27)
            .Wrists(-42, -8)
            .Head(-10, Toward(side, 40));
    });
    AddBothSides(poses, "squat, turned", [](Side side) {
        return Squat()
            .Trunk(10, 0, Toward(side, 25))
            .Head(0, Toward(side, 20))
            .Arm(side, -70, 30)
            .Elbow(side, 30)
            .Arm(Other(side), -53, 72, -35)
            .Elbow(Other(side), 32);
    });
    AddBothSides(poses, "squat, peace sign", [](Side side) {
        return Squat()
            .PeaceSign(side)
            .Arm(Other(side), -53, 72, -35)
            .Elbow(Other(side), 32)
            .Head(0, 0, Toward(side, 10));
    });
    AddBothSides(poses, "crouching low, one knee down", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 110, 10, 10)
            .Knee(side, 130)
            .FlatFoot(side)
            .Thigh(Other(side), 85, 5)
            .Knee(Other(side), 135)
            .Foot(Other(side), 30)
            .Toes(Other(side), 40)
            .Body(20)
            .Trunk(10)
            .Arm(side, -55, 58, -42)
            .Elbow(side, 27)
            .Arm(Other(side), -60, 40)
            .Elbow(Other(side), 40);
    });
    return poses;
}

std::vector<NamedPose> StandingKneePoses() {
    std::vector<NamedPose> poses = {
        {"kneeling upright", PoseBuilder().Kneel()},
        {"hands on the thighs", PoseBuilder().Kneel().Arms(-72, 30, -30).Elbows(20)},
        {"on one knee", PoseBuilder()
                            .Thigh(Left, 90, 5)
                            .Knee(Left, 90)
                            .FlatFoot(Left)
                            .Thigh(Right, -10, 5)
                            .Knee(Right, 100)
                            .Foot(Right, 30)
                            .Toes(Right, 40)},
        {"praying", PoseBuilder().Kneel().PrayerHands().Head(20)},
        {"cheering", PoseBuilder().Kneel().ArmUp(Left).ArmUp(Right)},
        {"hands on the hips", PoseBuilder().Kneel().HandOnHip(Left).HandOnHip(Right)},
    };
    poses.push_back({"on the other knee", PoseBuilder()
                                              .Thigh(Right, 90, 5)
                                              .Knee(Right, 90)
                                              .FlatFoot(Right)
                                              .Thigh(Left, -10, 5)
                                              .Knee(Left, 100)
                                              .Foot(Left, 30)
                                              .Toes(Left, 40)});
    poses.push_back({"arms crossed", PoseBuilder().Kneel().ArmsCrossed().Head(-5, 0, 6)});
    poses.push_back(
        {"hands clasped, head bowed", PoseBuilder().Kneel().HandsClaspedFront().Head(30).Trunk(8)});
    poses.push_back({"arms open, looking up",
                     PoseBuilder().Kneel().Arms(-30, 30).Elbows(20).Hands(Open).Head(-25).Trunk(-8)});
    poses.push_back(
        {"hands behind the head", PoseBuilder().Kneel().HandBehindHead(Left).HandBehindHead(Right).Head(-5)});
    poses.push_back({"double peace", PoseBuilder().Kneel().PeaceSign(Left).PeaceSign(Right).Head(0, 0, 8)});
    AddBothSides(poses, "waving", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .Wave(side)
            .Arm(Other(side), -72, 30, -30)
            .Elbow(Other(side), 20)
            .Head(0, 0, Toward(side, 8));
    });
    AddBothSides(poses, "hand on the chest", [](Side side) {
        return PoseBuilder().Kneel().HandOnChest(side).Head(10, 0, Toward(side, 6)).Trunk(5);
    });
    AddBothSides(poses, "on one knee, hand on the knee", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 90, 5)
            .Knee(side, 90)
            .FlatFoot(side)
            .Thigh(Other(side), -10, 5)
            .Knee(Other(side), 100)
            .Foot(Other(side), 30)
            .Toes(Other(side), 40)
            .Arm(side, -60, 55, -30)
            .Elbow(side, 35)
            .ArmDown(Other(side))
            .Trunk(10)
            .Head(5);
    });
    AddBothSides(poses, "on one knee, reaching out", [](Side side) {
        return PoseBuilder()
            .Thigh(side, 90, 5)
            .Knee(side, 90)
            .FlatFoot(side)
            .Thigh(Other(side), -10, 5)
            .Knee(Other(side), 100)
            .Foot(Other(side), 30)
            .Toes(Other(side), 40)
            .ReachForward(Other(side), 0)
            .HandOnChest(side)
            .Trunk(10)
            .Head(-5);
    });
    AddBothSides(poses, "pointing", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .PointForward(side)
            .HandOnHip(Other(side))
            .Trunk(0, 0, Toward(Other(side), 10));
    });
    AddBothSides(poses, "hand behind the head", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .HandBehindHead(side)
            .Arm(Other(side), -72, 30, -30)
            .Elbow(Other(side), 20)
            .Head(5, 0, Toward(Other(side), 10));
    });
    AddBothSides(poses, "turned, hands on the hips", [](Side side) {
        return PoseBuilder()
            .Kneel()
            .Trunk(0, 0, Toward(side, 30))
            .Head(0, Toward(side, 35))
            .HandOnHip(Left)
            .HandOnHip(Right);
    });
    return poses;
}

std::vector<NamedPose> SitPoses() {
    std::vector<NamedPose> poses = {
        {"legs out, leaning back", PoseBuilder()
                                       .SitOnFloor()
                                       .Thighs(40, 5)
                                       .Body(-50)
                                       .Trunk(-5)
                                       .Arms(-84, -56, 24)
                                       .Elbows(14, 24)
                                       .Wrists(-40, -24)},
        {"soles together", PoseBuilder().Thighs(82, 44, 60).Knees(108).Body(-5).Trunk(10)},
        {"kneeling on the heels", PoseBuilder().Thighs(90).Knees(160).Feet(50)},
        {"hugging the knees", PoseBuilder()
                                  .Thighs(112)
                                  .Knees(140)
                                  .FlatFeet()
                                  .Body(-20)
                                  .Trunk(25)
                                  .Arms(-64, 78, -35)
                                  .Elbows(26)
                                  .Wrists(9, 27)},
        {"knees up", PoseBuilder()
                         .Thighs(80, 5)
                         .Knees(125)
                         .FlatFeet()
                         .Body(-50)
                         .Trunk(-5)
                         .Arms(-84, -56, 24)
                         .Elbows(4, 24)
                         .Wrists(-40, -24)
                         .Head(10)},
        {"one knee up",
         PoseBuilder().SitOnFloor().Thigh(Right, 120, 5).Knee(Right, 120).FlatFoot(Right).Body(-10)},
    };
    poses.push_back(
        {"left knee up",
         PoseBuilder().SitOnFloor().Thigh(Left, 120, 5).Knee(Left, 120).FlatFoot(Left).Body(-10)});
    poses.push_back(
        {"cross-legged", PoseBuilder().SitCrossLegged().Arms(-66, 34, -30).Elbows(45).Wrists(-20)});
    poses.push_back({"cross-legged, hands on the knees",
                     PoseBuilder().SitCrossLegged().Arms(-50, 40, -20).Elbows(15).Wrists(-30).Hands(Open)});
    poses.push_back(
        {"cross-legged, arms crossed", PoseBuilder().SitCrossLegged().ArmsCrossed().Head(0, 0, 8)});
    poses.push_back({"on the heels, hands on the thighs",
                     PoseBuilder().Thighs(90).Knees(160).Feet(50).Arms(-72, 30, -30).Elbows(20).Head(5)});
    poses.push_back({"legs apart, leaning back", PoseBuilder()
                                                     .SitOnFloor()
                                                     .Thighs(40, 25)
                                                     .Body(-50)
                                                     .Trunk(-5)
                                                     .Arms(-84, -56, 24)
                                                     .Elbows(4, 24)
                                                     .Wrists(-40, -24)
                                                     .Head(-10)});
    AddBothSides(poses, "legs out, looking aside", [](Side side) {
        return PoseBuilder()
            .SitOnFloor()
            .Thighs(85, 5)
            .Body(-5)
            .Trunk(10)
            .Arms(-70, 35, -30)
            .Elbows(55)
            .Head(0, Toward(side, 35), Toward(side, 5));
    });
    AddBothSides(poses, "on the heels, peace sign", [](Side side) {
        return PoseBuilder()
            .Thighs(90)
            .Knees(160)
            .Feet(50)
            .PeaceSign(side)
            .Arm(Other(side), -72, 30, -30)
            .Elbow(Other(side), 20)
            .Head(0, 0, Toward(side, 10));
    });
    AddBothSides(poses, "hugging the knees, head tilted", [](Side side) {
        return PoseBuilder()
            .Thighs(112)
            .Knees(140)
            .FlatFeet()
            .Body(-20)
            .Trunk(25)
            .Arms(-64, 78, -35)
            .Elbows(26)
            .Wrists(9, 27)
            .Head(10, Toward(side, 20), Toward(side, 15));
    });
    AddBothSides(poses, "legs out, one ankle crossed", [](Side side) {
        return PoseBuilder()
            .SitOnFloor()
            .Thigh(side, 40, -6)
            .Thigh(Other(side), 38, 6)
            .Body(-50)
            .Trunk(-5)
            .Arms(-84, -56, 24)
            .Elbows(4, 24)
            .Wrists(-40, -24)
            .Head(0, Toward(side, 20));
    });
    poses.push_back({"cross-legged, leaning back on the hands", PoseBuilder()
                                                                    .SitCrossLegged()
                                                                    .Body(-35)
                                                                    .Arms(-86, -32, 24)
                                                                    .Elbows(4, 24)
                                                                    .Wrists(-40, -24)
                                                                    .Head(-10)});
    poses.push_back(
        {"cross-legged, hands behind the head",
         PoseBuilder().SitCrossLegged().HandBehindHead(Left).HandBehindHead(Right).Head(-5, 0, 8)});
    AddBothSides(poses, "cross-legged, waving", [](Side side) {
        return PoseBuilder()
            .SitCrossLegged()
            .Wave(side)
            .Arm(Other(side), -50, 40, -20)
            .Elbow(Other(side), 15)
            .Head(0, 0, Toward(side, 8));
    });
    return poses;
}

std::vector<NamedPose> ChairPoses() {
    std::vector<NamedPose> poses = {
        {"hands on the lap", PoseBuilder().SitOnChair().Arms(-62, 24, -41).Elbows(64).Wrists(-34, 10)},
        {"legs crossed",
         PoseBuilder().SitOnChair().Thigh(Right, 96, -26).Knee(Right, 86).HandsClaspedFront()},
        {"hands on the knees",
         PoseBuilder().SitOnChair().Trunk(30).Arms(-54, 63, -6).Elbows(26).Wrists(-18, 11)},
        {"leaning back", PoseBuilder().SitOnChair().Body(-15)},
        {"knees together", PoseBuilder().SitOnChair().Thighs(90, -2, -20)},
        {"one leg stretched", PoseBuilder().SitOnChair().Thigh(Left, 80).Knee(Left, 20)},
    };
    poses.push_back({"legs crossed the other way",
                     PoseBuilder().SitOnChair().Thigh(Left, 96, -26).Knee(Left, 86).HandsClaspedFront()});
    poses.push_back(
        {"other leg stretched", PoseBuilder().SitOnChair().Thigh(Right, 80).Knee(Right, 20).Head(0, 0, 6)});
    poses.push_back(
        {"leaning back, hands behind the head",
         PoseBuilder().SitOnChair().Body(-15).HandBehindHead(Left).HandBehindHead(Right).Head(-5)});
    poses.push_back({"arms crossed", PoseBuilder().SitOnChair().ArmsCrossed().Thighs(90, 8).Head(0, 0, -6)});
    poses.push_back(
        {"elbows on the knees",
         PoseBuilder().SitOnChair().Thighs(90, 12).Trunk(35).Arms(-47, 84, 37).Elbows(130).Head(-20)});
    poses.push_back(
        {"feet tucked back", PoseBuilder().SitOnChair().Knees(115).FlatFeet(30).HandsClaspedFront().Head(8)});
    poses.push_back(
        {"reading", PoseBuilder().SitOnChair().Arms(-60, 45, -30).Elbows(100).Wrists(-20).Head(30).Trunk(8)});
    poses.push_back({"legs apart, hands on the thighs",
                     PoseBuilder().SitOnChair().Thighs(90, 15).Arms(-64, 32, -35).Elbows(45).Trunk(5)});
    poses.push_back(
        {"upright, hands on the knees",
         PoseBuilder().SitOnChair().Trunk(-3).Arms(-60, 45, -20).Elbows(15).Wrists(-30).Head(-3)});
    poses.push_back(
        {"slumped", PoseBuilder().SitOnChair().Body(-20).Thighs(75, 8).Knees(60).Trunk(15).Head(20)});
    AddBothSides(poses, "chin in the hand", [](Side side) {
        return PoseBuilder()
            .SitOnChair()
            .Trunk(20)
            .HandToChin(side)
            .Arm(Other(side), -57, 32, -41)
            .Elbow(Other(side), 64)
            .Head(5, 0, Toward(side, 8));
    });
    AddBothSides(poses, "legs crossed, waving", [](Side side) {
        return PoseBuilder()
            .SitOnChair()
            .Thigh(Other(side), 96, -26)
            .Knee(Other(side), 86)
            .Wave(side)
            .Arm(Other(side), -57, 32, -41)
            .Elbow(Other(side), 64)
            .Head(0, 0, Toward(side, 8));
    });
    AddBothSides(poses, "peace sign", [](Side side) {
        return PoseBuilder()
            .SitOnChair()
            .Thighs(90, -2, -20)
            .PeaceSign(side)
            .Arm(Other(side), -57, 32, -41)
            .Elbow(Other(side), 64)
            .Head(0, Toward(side, 5), Toward(side, 10));
    });
    AddBothSides(poses, "turned to talk", [](Side side) {
        return PoseBuilder()
            .SitOnChair()
            .Trunk(0, 0, Toward(side, 30))
            .Head(0, Toward(side, 30))
            .Arm(side, -70, 20)
            .Elbow(side, 70)
            .Fingers(side, Open)
            .Arm(Other(side), -57, 32, -41)
            .Elbow(Other(side), 64);
    });
    return poses;
}

}  // namespace kelvaro::poses
