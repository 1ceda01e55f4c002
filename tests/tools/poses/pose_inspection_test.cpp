// The checks that every preset pose passes find the faults they are for: on the built-in avatar, a pose
// floating or sunk, a standing pose leaning off its feet or resting on its knees, a hand pushed into the
// chest, a pose "in the air" that is not; and a sound standing pose passes.
#include "tools/poses/pose_inspection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/poses/builtin_avatar.h"
#include "tools/poses/pose_builder.h"
#include "tools/poses/pose_placement.h"

namespace kelvaro::poses {
namespace {

using enum Side;

struct InspectionCase {
    const char* what;
    PoseBuilder pose;
    Grounding placedAs;
    float raise;  // metres the placed pose is moved up afterwards
    Grounding judgedAs;
    const char* problem;  // a piece of the expected problem; nullptr: none
};

TEST(PoseInspectionTest, FindsTheFaultsItIsFor) {
    auto& builtin = testing::SharedBuiltinAvatar();
    ASSERT_NE(builtin.avatar, nullptr);
    const InspectionCase cases[] = {
        {"standing at ease", PoseBuilder(), Grounding::Standing, 0.0f, Grounding::Standing, nullptr},
        {"floating", PoseBuilder(), Grounding::Standing, 0.05f, Grounding::Standing, "from the floor"},
        {"sunk into the floor", PoseBuilder(), Grounding::Standing, -0.05f, Grounding::Standing,
         "from the floor"},
        {"leaning off its feet", PoseBuilder().Body(15), Grounding::Chair, 0.0f, Grounding::Standing,
         "outside what the body rests on"},
        {"kneeling", PoseBuilder().Kneel(), Grounding::Resting, 0.0f, Grounding::Standing,
         "other than the feet"},
        {"hand in the chest", PoseBuilder().Arm(Left, -60, 20, -50).Elbow(Left, 141), Grounding::Standing,
         0.0f, Grounding::Standing, "goes into the torso"},
        {"not in the air", PoseBuilder(), Grounding::Standing, 0.0f, Grounding::Airborne, "in the air"},
    };
    for (const InspectionCase& c : cases) {
        HumanPose pose = PlacePose(*builtin.avatar, c.pose, c.placedAs).pose;
        pose.bodyPosition.y += c.raise / builtin.avatar->skeleton().humanScale;
        builtin.avatar->Apply(pose);
        const std::vector<std::string> problems =
            PoseProblems(InspectPose(*builtin.avatar, *builtin.torso), c.judgedAs);
        if (c.problem == nullptr) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << c.what << ": " << problems.front();
    }
}

}  // namespace
}  // namespace kelvaro::poses
