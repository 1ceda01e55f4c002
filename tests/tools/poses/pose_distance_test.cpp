// The near-duplicate rule: poses are told apart by one muscle moved a tenth of its range, or by the body
// turned 15°, and not by smaller changes or by where the body stands.
#include "tools/poses/pose_distance.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace kelvaro::poses {
namespace {

TEST(PoseDistanceTest, TellsPosesApartByTheLargestMuscleChangeOrTheBodyTurn) {
    struct Case {
        const char* what;
        float muscleChange;
        float turnDegrees;
        float moveUp;
        bool nearDuplicates;
    };
    const Case cases[] = {
        {"the same pose", 0.0f, 0.0f, 0.0f, true},
        {"one muscle a little changed", 0.09f, 0.0f, 0.0f, true},
        {"one muscle moved a tenth", 0.11f, 0.0f, 0.0f, false},
        {"turned a little", 0.0f, 14.0f, 0.0f, true},
        {"turned 16°", 0.0f, 16.0f, 0.0f, false},
        {"standing elsewhere", 0.0f, 0.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        HumanPose a;
        a.muscles.fill(0.2f);
        a.bodyRotation = glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0));
        HumanPose b = a;
        b.muscles[size_t(kMuscleCount - 1)] -= c.muscleChange;
        b.bodyRotation = glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(1, 0, 0)) * a.bodyRotation;
        b.bodyPosition.y += c.moveUp;
        EXPECT_EQ(AreNearDuplicates(a, b), c.nearDuplicates) << c.what;
    }
    HumanPose a, b, c;
    b.muscles[0] = 0.05f;
    c.muscles[3] = 0.5f;
    const HumanPose poses[] = {a, b, c, a};
    EXPECT_EQ(NearDuplicatePairs(poses), (std::vector<std::pair<size_t, size_t>>{{0, 1}, {0, 3}, {1, 3}}));
}

}  // namespace
}  // namespace kelvaro::poses
