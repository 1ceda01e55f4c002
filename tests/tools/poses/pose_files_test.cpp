// The preset-pose clip files as committed: every category offers its clips, every file is a static
// clip in range, no two clips (of a category or of two) are near-duplicates, and every pose stands on the
// built-in avatar as its category says (on the floor, the feet carrying the weight for standing categories,
// no hand or foot inside the torso).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/humanoid/clip_json.h"
#include "tests/tools/poses/builtin_avatar.h"
#include "tools/poses/clip_folder.h"
#include "tools/poses/pose_categories.h"
#include "tools/poses/pose_distance.h"
#include "tools/poses/pose_inspection.h"

namespace kelvaro::poses {
namespace {

// The pose menu has 60 buttons.
constexpr size_t kMostClips = 60;

const std::filesystem::path kPosesFolder = KELVARO_SOURCE_DIR "/assets/poses";

struct PoseFile {
    PoseCategory category;
    std::filesystem::path path;
};

std::string Describe(const PoseFile& file) {
    return file.path.lexically_relative(kPosesFolder).string();
}

std::vector<PoseFile> AllPoseFiles() {
    std::vector<PoseFile> files;
    for (const PoseCategory& category : kPoseCategories) {
        for (const auto& path : CategoryClipFiles(kPosesFolder, category.name))
            files.push_back({category, path});
    }
    return files;
}

TEST(PoseFilesTest, EachCategoryOffersAtLeastItsMinimumAndAtMostAMenuOfClips) {
    for (const PoseCategory& category : kPoseCategories) {
        const size_t count = CategoryClipFiles(kPosesFolder, category.name).size();
        EXPECT_GE(count, size_t(category.minimumClips)) << category.name;
        EXPECT_LE(count, kMostClips) << category.name;
    }
}

TEST(PoseFilesTest, AreNumberedFromOneWithoutGaps) {
    for (const PoseCategory& category : kPoseCategories) {
        const auto files = CategoryClipFiles(kPosesFolder, category.name);
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string expected = (i < 9 ? "0" : "") + std::to_string(i + 1) + ".json";
            EXPECT_EQ(files[i].filename().string(), expected) << category.name;
        }
    }
}

// One test over all files, so that the avatar loads once; a failure names its file.
TEST(PoseFilesTest, EachIsAStaticPoseWithMusclesInRange) {
    for (const PoseFile& file : AllPoseFiles()) {
        SCOPED_TRACE(Describe(file));
        const auto clip = ReadClipFile(file.path);
        if (!clip.has_value()) {
            ADD_FAILURE() << clip.error().message;
            continue;
        }
        EXPECT_FALSE(clip.value().name().empty());
        EXPECT_EQ(clip.value().length(), 0.0f) << "a preset pose holds one key";
        HumanPose pose;
        clip.value().Sample(0.0f, pose);
        for (int m = 0; m < kMuscleCount; ++m) {
            EXPECT_GE(pose.muscles[size_t(m)], -1.0f) << MuscleName(static_cast<Muscle_TYPE>(m));
            EXPECT_LE(pose.muscles[size_t(m)], 1.0f) << MuscleName(static_cast<Muscle_TYPE>(m));
        }
        const glm::quat& r = pose.bodyRotation;
        EXPECT_NEAR(std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w), 1.0f, 1e-4f);
    }
}

// Across categories too: the same pose under two category buttons is a near-duplicate as well.
TEST(PoseFilesTest, NoTwoClipsAreNearDuplicates) {
    const std::vector<PoseFile> files = AllPoseFiles();
    std::vector<HumanPose> poses;
    for (const PoseFile& file : files) {
        const auto clip = ReadClipFile(file.path);
        ASSERT_TRUE(clip.has_value()) << Describe(file) << ": " << clip.error().message;
        clip.value().Sample(0.0f, poses.emplace_back());
    }
    for (const auto& [first, second] : NearDuplicatePairs(poses)) {
        ADD_FAILURE() << Describe(files[first]) << " and " << Describe(files[second]) << " differ by at most "
                      << LargestMuscleDifference(poses[first], poses[second]);
    }
}

TEST(PoseFilesTest, EachStandsOnTheBuiltinAvatarAsItsCategorySays) {
    auto& builtin = testing::SharedBuiltinAvatar();
    ASSERT_NE(builtin.avatar, nullptr);
    for (const PoseFile& file : AllPoseFiles()) {
        SCOPED_TRACE(Describe(file));
        const auto clip = ReadClipFile(file.path);
        if (!clip.has_value()) {
            ADD_FAILURE() << clip.error().message;
            continue;
        }
        HumanPose pose;
        clip.value().Sample(0.0f, pose);
        builtin.avatar->Apply(pose);
        const PoseInspection inspection = InspectPose(*builtin.avatar, *builtin.torso);
        for (const std::string& problem : PoseProblems(inspection, file.category.grounding))
            ADD_FAILURE() << problem;
    }
}

}  // namespace
}  // namespace kelvaro::poses
