#include <gtest/gtest.h>

#include <cmath>

#include "app/posing/original_pose_table.h"
#include "app/posing/stored_number.h"

namespace kelvaro {
namespace {

TEST(StoredNumber, GeneralFormatWithFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.0"},
        {1.0, "1.0"},
        {-2.0, "-2.0"},
        {0.5, "0.5"},
        {static_cast<double>(0.38f), "0.379999995231628"},
        {static_cast<double>(1e-6f), "9.99999997475243E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1E+15"},
        {2.5e20, "2.5E+20"},
        {1.0 / 3.0, "0.333333333333333"},
        {std::nan(""), "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatStoredNumber(c.value), c.text) << c.value;
}

HumanPose SomePose(float seed) {
    HumanPose pose;
    for (int m = 0; m < kMuscleCount; ++m)
        pose.muscles[static_cast<size_t>(m)] = seed * static_cast<float>(m - 40) / 37.0f;
    pose.bodyPosition = {0.01f * seed, 0.98f, -0.2f};
    pose.bodyRotation = glm::normalize(glm::quat(0.9f, 0.1f * seed, -0.3f, 0.05f));
    return pose;
}

TEST(OriginalPoseTable, TextHasTheMembersInOrderWithoutWhiteSpace) {
    OriginalPoseTable table;
    table.Store(3, SomePose(1.0f));
    HumanPose whole;
    whole.muscles[0] = 1.0f;
    whole.muscles[1] = 0.38f;
    table.Store(0, whole);
    const std::string text = table.ToJson();
    EXPECT_EQ(text.rfind("{\"musleValues\":[[1.0,0.379999995231628,0.0,", 0), 0u);
    EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos);
    size_t last = 0;
    for (const char* member :
         {"\"musleValues\":", "\"x_bodyPositons\":", "\"y_bodyPositons\":", "\"z_bodyPositons\":",
          "\"x_bodyRotations\":", "\"y_bodyRotations\":", "\"z_bodyRotations\":", "\"w_bodyRotations\":"}) {
        const size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_GE(at, last) << member;
        last = at;
    }
    EXPECT_EQ(text.back(), '}');
}

TEST(OriginalPoseTable, TextReadsBackToTheSameValues) {
    OriginalPoseTable table;
    table.Store(0, SomePose(1.0f));
    table.Store(59, SomePose(-0.7f));
    table.Store(99, SomePose(0.001f));
    auto read = OriginalPoseTable::FromJson(table.ToJson());
    ASSERT_TRUE(read.has_value()) << read.error();
    // Fifteen digits give back every float the table was filled from, bit for bit.
    for (size_t s = 0; s < kOriginalPoseSlotCount; ++s) {
        EXPECT_EQ(read.value().IsEmpty(s), table.IsEmpty(s)) << s;
        const HumanPose a = read.value().PoseOf(s);
        const HumanPose b = table.PoseOf(s);
        EXPECT_EQ(a.muscles, b.muscles) << s;
        EXPECT_EQ(a.bodyPosition, b.bodyPosition) << s;
        EXPECT_EQ(a.bodyRotation, b.bodyRotation) << s;
    }
    const HumanPose back = read.value().PoseOf(59);
    const HumanPose original = SomePose(-0.7f);
    EXPECT_EQ(back.muscles, original.muscles);
    EXPECT_EQ(back.bodyPosition, original.bodyPosition);
    EXPECT_EQ(back.bodyRotation, original.bodyRotation);
}

TEST(OriginalPoseTable, MembersAreReadByNameInAnyOrder) {
    OriginalPoseTable table;
    table.Store(2, SomePose(0.5f));
    std::string text = table.ToJson();
    // Move the muscles to the end of the object.
    const size_t split = text.find(",\"x_bodyPositons\"");
    const std::string muscles = text.substr(1, split - 1);
    text = "{" + text.substr(split + 1, text.size() - split - 2) + "," + muscles + "}";
    auto read = OriginalPoseTable::FromJson(text);
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(read.value().PoseOf(2).muscles, SomePose(0.5f).muscles);
}

TEST(OriginalPoseTable, TextsOfAnotherShapeAreRefused) {
    const std::string good = OriginalPoseTable().ToJson();
    std::string shortSlot = good;
    shortSlot.replace(shortSlot.find("[[0.0,"), 6, "[[");
    std::string word = good;
    word.replace(word.find("\"w_bodyRotations\":[0.0"), 22, "\"w_bodyRotations\":[\"a\"");
    std::string missing = good;
    missing.replace(missing.find("z_bodyPositons"), 14, "z_bodyPosition");
    for (const std::string& text : {std::string("not json"), std::string("[1,2]"), std::string("{}"),
                                    shortSlot, word, missing, good.substr(0, good.size() / 2)}) {
        EXPECT_FALSE(OriginalPoseTable::FromJson(text).has_value()) << text.substr(0, 80);
    }
    EXPECT_TRUE(OriginalPoseTable::FromJson(good).has_value());
}

TEST(OriginalPoseTable, EmptySlotsGiveTheDefaultPose) {
    OriginalPoseTable table;
    HumanPose zeros;
    zeros.bodyPosition = {0.3f, 0.4f, 0.5f};
    table.Store(7, zeros);
    EXPECT_TRUE(table.IsEmpty(7));
    const HumanPose pose = table.PoseOf(7);
    const HumanPose expected = DefaultOriginalPose();
    EXPECT_EQ(pose.muscles, expected.muscles);
    EXPECT_EQ(pose.bodyPosition, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(pose.bodyRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)], 0.38f);
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::RightArmFrontBack)], 0.3f);
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::RightForearmStretch)], 1.0f);
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::LeftUpperLegFrontBack)], 0.5f);
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::RightLittle3Stretched)], 0.5f);
    EXPECT_FLOAT_EQ(expected.muscles[MuscleIndex(Muscle_TYPE::SpineFrontBack)], 0.0f);
}

}  // namespace
}  // namespace kelvaro
