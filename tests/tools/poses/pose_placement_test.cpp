// Placing a resting pose lets it settle until it rests: a body lying flat on its front, whose equal
// settling steps would rock it from its hips onto its head and back on a stocky build, comes to rest
// on both, on that build and on the built-in avatar.
#include "tools/poses/pose_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_jobs.h"
#include "tests/tools/poses/builtin_avatar.h"
#include "tools/avatar/avatar_file.h"
#include "tools/poses/pose_inspection.h"
#include "tools/poses/pose_table.h"

namespace kelvaro::poses {
namespace {

constexpr const char* kFlatOnTheFace = "flat on the face, arms by the sides";

PoseBuilder FalldownPose(const std::string& name) {
    for (const NamedPose& pose : CategoryPoses("falldown")) {
        if (pose.name == name) return pose.pose;
    }
    ADD_FAILURE() << "no falldown pose \"" << name << "\"";
    return PoseBuilder();
}

void ExpectRests(PosedAvatar& avatar, const TorsoCore& torso, const PoseBuilder& pose) {
    const PlacedPose placed = PlacePose(avatar, pose, Grounding::Resting);
    EXPECT_LE(placed.tiltDegrees, kMaxSettleDegrees);
    for (const std::string& problem : PoseProblems(InspectPose(avatar, torso), Grounding::Resting))
        ADD_FAILURE() << problem;
}

TEST(PosePlacementTest, AFaceDownBodySettlesOntoBothEnds) {
    const PoseBuilder pose = FalldownPose(kFlatOnTheFace);
    {
        SCOPED_TRACE("built-in avatar");
        auto& builtin = testing::SharedBuiltinAvatar();
        ASSERT_NE(builtin.avatar, nullptr);
        ExpectRests(*builtin.avatar, *builtin.torso, pose);
    }
    SCOPED_TRACE("stocky build");
    const kelvaro::testing::TempFolder folder;
    const std::string path = (folder.path() / "stocky.vrm").string();
    avatar::AvatarOptions options;
    options.body = avatar::BodyBuild::Stocky;
    ASSERT_EQ(avatar::WriteAvatarFile(kelvaro::testing::TestJobs(), path, options), "");
    auto stocky = PosedAvatar::Load(kelvaro::testing::TestJobs(), path);
    ASSERT_NE(stocky.avatar, nullptr) << stocky.error;
    ExpectRests(*stocky.avatar, TorsoCore(*stocky.avatar), pose);
}

}  // namespace
}  // namespace kelvaro::poses
