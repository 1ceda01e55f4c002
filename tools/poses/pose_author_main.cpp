// kelvaro-pose-author: builds the preset poses of pose_lists.h, places each on the built-in avatar (on the
// floor, balanced), checks it, and writes the clip files under assets/poses/.
//
//   kelvaro-pose-author [--avatar FILE.vrm] [--out FOLDER] [--check-on FILE.vrm ...] [CATEGORY ...]
//
// Without categories it writes all 17. It prints one line per pose and fails (exit 1) when a pose does
// not pass its checks, two poses (of one category or of two) are near-duplicates (pose_distance.h) or a
// category has fewer poses than it must; the files are written all the same, so that a contact sheet
// can show what is wrong. Each pose is also placed and checked on every --check-on avatar (of other
// proportions), as it would be placed there, so that a pose is known to work on other bodies; a pose that
// does not pass there fails too, and a last line per avatar counts the poses that pass.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/job_pool.h"
#include "tools/poses/clip_folder.h"
#include "tools/poses/pose_categories.h"
#include "tools/poses/pose_distance.h"
#include "tools/poses/pose_inspection.h"
#include "tools/poses/pose_placement.h"
#include "tools/poses/pose_table.h"
#include "tools/poses/posed_avatar.h"
#include "tools/poses/torso_core.h"

namespace {

using namespace kelvaro;
using namespace kelvaro::poses;

struct Arguments {
    std::filesystem::path avatar = KELVARO_SOURCE_DIR "/assets/avatars/builtin.vrm";
    std::filesystem::path out = KELVARO_SOURCE_DIR "/assets/poses";
    std::vector<PoseCategory> categories;
    std::vector<std::filesystem::path> checkOn;
    bool help = false;
    std::string error;
};

constexpr const char* kUsage =
    "usage: kelvaro-pose-author [--avatar FILE.vrm] [--out FOLDER] [--check-on FILE.vrm ...] [CATEGORY "
    "...]\n";

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if ((argument == "--avatar" || argument == "--out") && i + 1 < argc) {
            (argument == "--avatar" ? arguments.avatar : arguments.out) = argv[++i];
        } else if (argument == "--check-on" && i + 1 < argc) {
            arguments.checkOn.emplace_back(argv[++i]);
        } else if (const auto category = FindPoseCategory(argument)) {
            arguments.categories.push_back(*category);
        } else {
            arguments.error = "unknown argument \"" + std::string(argument) + "\"";
            return arguments;
        }
    }
    if (arguments.categories.empty())
        arguments.categories.assign(kPoseCategories.begin(), kPoseCategories.end());
    return arguments;
}

// An avatar of other proportions that the written clips are tried on, and how many failed there.
struct CheckAvatar {
    std::filesystem::path file;
    std::unique_ptr<PosedAvatar> avatar;
    std::unique_ptr<TorsoCore> torso;
    int failed = 0;
    int checked = 0;
};

// False when the pose, placed on one of the other avatars, does not pass its checks there.
bool HoldsOnOtherAvatars(std::vector<CheckAvatar>& others, const PoseCategory& category, size_t index,
                         const NamedPose& pose) {
    bool good = true;
    for (CheckAvatar& other : others) {
        PlacePose(*other.avatar, pose.pose, category.grounding);
        const auto problems = PoseProblems(InspectPose(*other.avatar, *other.torso), category.grounding);
        ++other.checked;
        if (problems.empty()) continue;
        ++other.failed;
        good = false;
        std::printf("%s %02zu %-40s on %s:\n", std::string(category.name).c_str(), index + 1,
                    pose.name.c_str(), other.file.filename().string().c_str());
        for (const std::string& problem : problems) std::printf("    %s\n", problem.c_str());
    }
    return good;
}

// The placed poses of every category written, for the near-duplicate rule, which holds across
// categories: each pose is named by its category and number.
struct WrittenPoses {
    std::vector<std::string> names;
    std::vector<HumanPose> poses;
};

// Places, checks and writes one category; false when something is wrong with it.
bool AuthorCategory(PosedAvatar& avatar, const TorsoCore& torso, const PoseCategory& category,
                    const std::filesystem::path& out, std::vector<CheckAvatar>& others,
                    WrittenPoses& written) {
    const std::vector<NamedPose> poses = CategoryPoses(category.name);
    bool good = true;
    std::vector<AnimationClip> clips;
    for (size_t i = 0; i < poses.size(); ++i) {
        const PlacedPose placed = PlacePose(avatar, poses[i].pose, category.grounding);
        const PoseInspection inspection = InspectPose(avatar, torso);
        std::vector<std::string> problems = PoseProblems(inspection, category.grounding);
        for (const std::string& muscle : poses[i].pose.clampedMuscles()) {
            problems.push_back(muscle + " was asked to go beyond its range");
        }
        std::printf("%s %02zu %-40s tilt %4.1f  torso %.2f  balance %+.3f %s\n",
                    std::string(category.name).c_str(), i + 1, poses[i].name.c_str(),
                    double(placed.tiltDegrees), double(inspection.torsoDepth), double(inspection.balance),
                    problems.empty() ? "ok" : "PROBLEM");
        for (const std::string& problem : problems) std::printf("    %s\n", problem.c_str());
        good = good && problems.empty();
        good = HoldsOnOtherAvatars(others, category, i, poses[i]) && good;
        clips.push_back(AnimationClip::FromPose(poses[i].name, placed.pose));
        const std::string number = (i < 9 ? " 0" : " ") + std::to_string(i + 1);
        written.names.push_back(std::string(category.name) + number + " \"" + poses[i].name + "\"");
        written.poses.push_back(placed.pose);
    }
    if (int(poses.size()) < category.minimumClips) {
        std::printf("%s has %zu poses, fewer than %d\n", std::string(category.name).c_str(), poses.size(),
                    category.minimumClips);
        good = false;
    }
    if (const std::string error = WriteCategoryClips(out, category.name, clips); !error.empty()) {
        std::fprintf(stderr, "kelvaro-pose-author: %s\n", error.c_str());
        return false;
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = Parse(argc, argv);
    if (arguments.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "kelvaro-pose-author: %s\n%s", arguments.error.c_str(), kUsage);
        return 1;
    }
    JobPool jobs;
    auto loaded = PosedAvatar::Load(jobs, arguments.avatar);
    if (!loaded.avatar) {
        std::fprintf(stderr, "kelvaro-pose-author: %s\n", loaded.error.c_str());
        return 1;
    }
    const TorsoCore torso(*loaded.avatar);
    std::vector<CheckAvatar> others;
    for (const std::filesystem::path& file : arguments.checkOn) {
        auto other = PosedAvatar::Load(jobs, file);
        if (!other.avatar) {
            std::fprintf(stderr, "kelvaro-pose-author: %s\n", other.error.c_str());
            return 1;
        }
        auto otherTorso = std::make_unique<TorsoCore>(*other.avatar);
        others.push_back({file, std::move(other.avatar), std::move(otherTorso)});
    }
    bool good = true;
    WrittenPoses written;
    for (const PoseCategory& category : arguments.categories) {
        good = AuthorCategory(*loaded.avatar, torso, category, arguments.out, others, written) && good;
    }
    for (const auto& [first, second] : NearDuplicatePairs(written.poses)) {
        std::printf("%s and %s are near-duplicates (largest muscle difference %.3f)\n",
                    written.names[first].c_str(), written.names[second].c_str(),
                    double(LargestMuscleDifference(written.poses[first], written.poses[second])));
        good = false;
    }
    for (const CheckAvatar& other : others) {
        std::printf("%s: %d of %d poses pass\n", other.file.filename().string().c_str(),
                    other.checked - other.failed, other.checked);
    }
    return good ? 0 : 1;
}
