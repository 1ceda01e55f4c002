#include "platform/humanoid/clip_json.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvaro {
namespace {

// Both arguments are fragments that go inside braces: curves fills the inner object, and head
// needs no comma at its end. With curves empty the rest is well formed, so a changed head is the
// one fault.
std::string Document(const std::string& curves,
                     const std::string& head = R"("format":"kelvaro-clip","version":1)") {
    return "{" + head + R"(,"name":"n","curves":{)" + curves + "}}";
}

TEST(ClipJsonTest, ReadsAClip) {
    auto read = ReadClipJson(R"({"format":"kelvaro-clip","version":1,"name":"Wave","loop":true,"extra":0,
        "curves":{"LeftArmDownUp":[[0,0.1],[0.5,0.9]],"BodyPositionY":[[0,0.95]]}})");
    ASSERT_TRUE(read) << read.error().message;
    const AnimationClip& clip = read.value();
    EXPECT_EQ(clip.name(), "Wave");
    EXPECT_TRUE(clip.loop());
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    HumanPose pose;
    clip.Sample(0.25f, pose);
    // 0.25 s lies halfway between the arm's keys, so the value is 0.1 + 0.5 * (0.9 - 0.1) = 0.5.
    // The lone body key holds its value after its own time.
    EXPECT_FLOAT_EQ(pose.muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)], 0.5f);
    EXPECT_FLOAT_EQ(pose.bodyPosition.y, 0.95f);
}

TEST(ClipJsonTest, WritingAndReadingGivesTheSameClip) {
    AnimationClip clip("Pose 01", true);
    for (int channel = 0; channel < kClipChannelCount; channel += 7) {
        clip.SetCurve(channel,
                      {{0.0f, 0.38f}, {0.1f, -1.0f / 3.0f}, {1.5f, 1e-7f * static_cast<float>(channel)}});
    }
    const std::string text = WriteClipJson(clip);
    // 0.38f is really about 0.379999995, so printing it with all the digits of a double would lose
    // the short form.
    EXPECT_NE(text.find("0.38"), std::string::npos) << "numbers are written in their short form";
    auto read = ReadClipJson(text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value().name(), clip.name());
    EXPECT_EQ(read.value().loop(), clip.loop());
    for (int channel = 0; channel < kClipChannelCount; ++channel) {
        const auto want = clip.curve(channel);
        const auto got = read.value().curve(channel);
        ASSERT_EQ(got.size(), want.size()) << ClipChannelName(channel);
        for (size_t k = 0; k < want.size(); ++k) {
            // Exact equality, not nearness: the short form must still carry enough digits for
            // values such as -1/3 to come back as the same float.
            EXPECT_EQ(got[k].time, want[k].time);
            EXPECT_EQ(got[k].value, want[k].value);
        }
    }
}

struct BadClipCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    std::string name;
    std::string text;
    HumanoidErrorCode expected;
};

class BadClipTest : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(BadClipTest, IsRefusedWithItsCode) {
    auto read = ReadClipJson(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, GetParam().expected) << read.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    ::testing::Values(
        BadClipCase{"Truncated", Document(R"("SpineFrontBack":[[0,1]])").substr(0, 40),
                    HumanoidErrorCode::ClipSyntax},
        BadClipCase{"Empty", "", HumanoidErrorCode::ClipSyntax},
        BadClipCase{"NotAnObject", "[1,2]", HumanoidErrorCode::ClipFormat},
        BadClipCase{"WrongFormat", Document("", R"("format":"other","version":1)"),
                    HumanoidErrorCode::ClipFormat},
        BadClipCase{"NewerVersion", Document("", R"("format":"kelvaro-clip","version":2)"),
                    HumanoidErrorCode::ClipFormat},
        BadClipCase{"VersionBeyondInt", Document("", R"("format":"kelvaro-clip","version":4294967297)"),
                    HumanoidErrorCode::ClipFormat},
        BadClipCase{"NoCurves", R"({"format":"kelvaro-clip","version":1})", HumanoidErrorCode::ClipFormat},
        BadClipCase{"LoopNotBoolean", R"({"format":"kelvaro-clip","version":1,"loop":1,"curves":{}})",
                    HumanoidErrorCode::ClipFormat},
        BadClipCase{"UnknownChannel", Document(R"("SpineFrontBackk":[[0,1]])"),
                    HumanoidErrorCode::ClipBadCurve},
        BadClipCase{"KeyNotAPair", Document(R"("SpineFrontBack":[[0,1,2]])"),
                    HumanoidErrorCode::ClipBadCurve},
        BadClipCase{"KeyNotANumber", Document(R"("SpineFrontBack":[[0,"1"]])"),
                    HumanoidErrorCode::ClipBadCurve},
        BadClipCase{"TimesGoingBack", Document(R"("SpineFrontBack":[[1,0],[0.5,1]])"),
                    HumanoidErrorCode::ClipBadCurve},
        BadClipCase{"ValueBeyondFloat", Document(R"("SpineFrontBack":[[0,1e300]])"),
                    HumanoidErrorCode::ClipBadCurve},
        // The ordered JSON copies deep values recursively: 100 000 levels overflowed the stack.
        BadClipCase{"DeepNesting",
                    Document("", R"("format":"kelvaro-clip","version":1,"x":)" + std::string(100000, '[') +
                                     std::string(100000, ']')),
                    HumanoidErrorCode::ClipSyntax},
        BadClipCase{"OverLongText", std::string(kMaxClipFileBytes + 1, ' '),
                    HumanoidErrorCode::ClipTooLarge}),
    [](const ::testing::TestParamInfo<BadClipCase>& info) { return info.param.name; });

TEST(ClipJsonTest, RefusesACurveWithTooManyKeys) {
    std::string keys;
    // Counting up to and including the limit gives one key too many. The times rise (0, 1, 2 and
    // so on), so the count is the only fault in the curve.
    for (size_t i = 0; i <= kMaxKeysPerCurve; ++i) keys += (i ? ",[" : "[") + std::to_string(i) + ",0]";
    auto read = ReadClipJson(Document(R"("SpineFrontBack":[)" + keys + "]"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, HumanoidErrorCode::ClipBadCurve);
}

TEST(ClipJsonTest, AMissingFileIsAnError) {
    auto read = ReadClipFile("/nonexistent/pose.clip.json");
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.error().message.empty());
}

}  // namespace
}  // namespace kelvaro
