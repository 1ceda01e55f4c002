// Parsing of `kelvaro-avatar write` arguments.
#include "tools/avatar/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kelvaro::avatar {
namespace {

// Takes a vector so that tests can pass a braced list. The views point at string literals, which
// outlive the call.
WriteCommand Parse(std::vector<std::string_view> arguments) {
    return ParseWriteArguments(arguments);
}

TEST(CommandLine, OptionsSetTheirFields) {
    const WriteCommand command =
        Parse({"out.vrm", "--family", "1", "--face-baked", "--no-head-bone", "--no-thumbnail", "--no-gaze",
               "--large", "--title", "Test girl", "--author", "Someone"});
    ASSERT_EQ(command.error, "");
    EXPECT_EQ(command.outputPath, "out.vrm");
    EXPECT_EQ(command.options.family, BlendShapeFamily::PrefixedFace00);
    EXPECT_TRUE(command.options.faceNodeBaked);
    EXPECT_TRUE(command.options.noHeadBone);
    EXPECT_TRUE(command.options.noThumbnail);
    EXPECT_TRUE(command.options.noGaze);
    EXPECT_TRUE(command.options.large);
    EXPECT_FALSE(command.options.noFace);
    EXPECT_FALSE(command.options.noVrmExtension);
    EXPECT_EQ(command.options.title, "Test girl");
    EXPECT_EQ(command.options.author, "Someone");

    EXPECT_EQ(Parse({"--family", "2", "a.vrm"}).options.family, BlendShapeFamily::PrefixedFace);
    EXPECT_EQ(Parse({"a.vrm", "--family", "3"}).options.family, BlendShapeFamily::Bare);
    EXPECT_TRUE(Parse({"a.vrm", "--no-vrm"}).options.noVrmExtension);
    EXPECT_TRUE(Parse({"a.vrm", "--face-without-mesh"}).options.faceWithoutMesh);
    EXPECT_EQ(Parse({"a.vrm"}).options.body, BodyBuild::Default);
    EXPECT_EQ(Parse({"a.vrm", "--body", "short"}).options.body, BodyBuild::Short);
    EXPECT_EQ(Parse({"a.vrm", "--body", "long"}).options.body, BodyBuild::Long);
    EXPECT_EQ(Parse({"--body", "stocky", "a.vrm"}).options.body, BodyBuild::Stocky);
}

TEST(CommandLine, BadArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string_view>> bad = {
        {},                                      // no output file
        {"a.vrm", "b.vrm"},                      // two outputs
        {"a.vrm", "--family", "4"},              // no such family
        {"a.vrm", "--family"},                   // value missing
        {"a.vrm", "--title"},                    // value missing
        {"a.vrm", "--body"},                     // value missing
        {"a.vrm", "--body", "tall"},             // no such build
        {"a.vrm", "--shiny"},                    // unknown option
        {"a.vrm", "--no-face", "--face-baked"},  // contradicting options
        {"a.vrm", "--no-face", "--face-without-mesh"},
    };
    for (const std::vector<std::string_view>& arguments : bad) {
        const WriteCommand command = Parse(arguments);
        EXPECT_NE(command.error, "") << (arguments.empty() ? "(none)" : arguments.back());
    }
}

}  // namespace
}  // namespace kelvaro::avatar
