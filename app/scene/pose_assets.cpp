#include "app/scene/pose_assets.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/posing/pose_category_folders.h"
#include "platform/humanoid/clip_json.h"

namespace kelvaro {
namespace {

// "07.json" → 7; 0 for any other name.
int PoseFileNumber(const std::string& fileName) {
    const bool shaped = fileName.size() == 7 && std::isdigit(static_cast<unsigned char>(fileName[0])) &&
                        std::isdigit(static_cast<unsigned char>(fileName[1])) && fileName.ends_with(".json");
    return shaped ? (fileName[0] - '0') * 10 + (fileName[1] - '0') : 0;
}

// Inverse of PoseFileNumber for 1 to 99: 7 gives "07.json" and 12 gives "12.json".
std::string NumberedFileName(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number) + ".json";
}

SceneResult<PoseClipList> LoadCategory(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return SceneError{"the pose folder " + folder.string() + " is missing"};
    }
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        // "00.json" also yields 0, so it is skipped like any foreign file.
        if (const int number = PoseFileNumber(entry.path().filename().string()); number > 0) {
            numbers.push_back(number);
        }
    }
    // Must come before the empty check: a folder that cannot be opened yields no entries and would
    // otherwise be reported as having no pose files.
    if (error) return SceneError{"cannot read the pose folder " + folder.string() + ": " + error.message()};
    if (numbers.empty())
        return SceneError{"the pose folder " + folder.string() + " has no pose files (01.json …)"};
    if (numbers.size() > kPoseButtonCount) {
        return SceneError{"the pose folder " + folder.string() + " has " + std::to_string(numbers.size()) +
                          " pose files; the menu has room for " + std::to_string(kPoseButtonCount)};
    }
    std::sort(numbers.begin(), numbers.end());
    PoseClipList clips;
    for (int expected = 1; expected <= static_cast<int>(numbers.size()); ++expected) {
        const std::filesystem::path file = folder / NumberedFileName(expected);
        // After sorting, entry n − 1 must hold n. With 01, 02 and 04 the third step expects 3,
        // finds 4 and reports 03.json.
        if (numbers[static_cast<size_t>(expected - 1)] != expected) {
            return SceneError{"the pose file " + file.string() +
                              " is missing (the files are numbered from 01 "
                              "without a gap)"};
        }
        HumanoidResult<AnimationClip> clip = ReadClipFile(file);
        if (!clip)
            return SceneError{"cannot read the pose file " + file.string() + ": " + clip.error().message};
        clips.push_back(std::make_shared<const AnimationClip>(std::move(clip.value())));
    }
    return clips;
}

}  // namespace

SceneResult<PoseCategoryClips> LoadPoseCategories(const std::filesystem::path& posesFolder) {
    PoseCategoryClips categories;
    for (PoseCategory category : kPoseCategories) {
        KELVARO_TRY(categories[Index(category)],
                    LoadCategory(posesFolder / kPoseCategoryFolders[Index(category)]));
    }
    return categories;
}

}  // namespace kelvaro
