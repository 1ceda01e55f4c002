// Poses lying or sprawled on the floor.
#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {
namespace {
using enum Side;
using enum HandShape;

}  // namespace

// Four of the poses start from a LieOn… call, which lays the figure down before the limbs are set;
// the other two build their support themselves. "on the bottom" leans back with Body(−50) and
// Trunk(−5), and its Arms, Elbows and Wrists values are one set made for that lean: RestPoses uses
// the same numbers with the same lean in "sitting, knees up". "on hands and knees" tips the body
// by 70 after Kneel and gives Thighs 75, 5 more than the lean. Change the lean and the thighs,
// arms and wrists all need retuning.
std::vector<NamedPose> FalldownPoses() {
    return {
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
}

// Not every entry lies down: "yawning, stretching" is on its feet, and "dozing off, sitting" folds
// the legs with 90, 160 and 50 and lets the head drop by 35. In "face down on the arms" the plural
// calls give both arms the same values, so the pose stays symmetrical apart from the head, whose
// second value of 50 turns the face aside, much like the 60 of "face down" in FalldownPoses. "arm
// over the head" raises the arm first and bends its elbow by 90 afterwards; keep the bend after
// ArmUp, since both calls act on the left arm.
std::vector<NamedPose> SleepyPoses() {
    return {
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
        {"yawning, stretching", PoseBuilder().OnFeet().ArmUp(Left).ArmUp(Right).Trunk(-8).Head(-15)},
    };
}

// Two entries share arm values with poses in other lists. "sitting, knees up" props itself up like
// "on the bottom" in FalldownPoses, and "on the front, feet up" has the Trunk, Arms and Elbows of
// "on the elbows" in GroundPoses, so a correction to one probably belongs in the other too.
// "hugging a knee" sets only the right leg after SitOnFloor, and the left keeps what that call
// gave it. In "legs crossed" the second Thigh values are negative, −8 and −6, bringing the legs
// inward where positive ones spread them.
std::vector<NamedPose> RestPoses() {
    return {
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
                                  .Knees(110)
                                  .FlatFeet()
                                  .Body(-50)
                                  .Trunk(-5)
                                  .Arms(-84, -56, 24)
                                  .Elbows(4, 24)
                                  .Wrists(-40, -24)},
        {"hugging a knee", PoseBuilder()
                               .SitOnFloor()
                               .Thigh(Right, 120, 5)
                               .Knee(Right, 140)
                               .FlatFoot(Right)
                               .Body(-10)
                               .Trunk(15)},
        {"legs crossed",
         PoseBuilder().LieOnBack(kAcross).Thigh(Left, 5, -8).Thigh(Right, 10, -6).HandsOnBelly()},
    };
}

// The kneeling poses keep Thighs 5 above Body: 80 with 75 and 60 with 55. "crawling" takes the
// same lean of 75 but splits the thighs to 95 and 70, one knee ahead of the other, and gives each
// arm values of its own for the same reason. "push-up" also leans by 75, yet has no Kneel and no
// Thighs, so its arms, elbows and wrists are a separate set and not interchangeable with those of
// "on all fours". "hands on the floor" divides its bend between Body and Trunk, 55 + 35 = 90, so
// moving degrees from one to the other also shifts the hips.
std::vector<NamedPose> GroundPoses() {
    return {
        {"on all fours", PoseBuilder()
                             .Kneel()
                             .Body(75, kAcross)
                             .Thighs(80)
                             .Arms(-39, 78, 10)
                             .Elbows(20)
                             .Wrists(-44, 19)
                             .Head(-30)},
        {"on the elbows",
         PoseBuilder().LieOnFront(kAcross).Trunk(-25).Arms(-52, 77, 32).Elbows(84).Wrists(0, -6).Head(-30)},
        {"push-up", PoseBuilder()
                        .Body(75, kAcross)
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
}

}  // namespace kelvaro::poses
