#include "tests/app/scene/scene_assets.h"

#include "app/posing/pose_category_folders.h"
#include "app/scene/pose_assets.h"
#include "platform/humanoid/clip_json.h"
#include "platform/humanoid/muscles.h"

namespace kelvaro::testing {
namespace {

// One value drives both arms, so the poses are symmetric, from -0.9 (down) to 0.9 (raised).
std::string ArmsPose(const char* name, float armsDownUp) {
    HumanPose pose;
    pose.bodyPosition = {0.0f, 1.0f, 0.0f};
    pose.muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)] = armsDownUp;
    pose.muscles[MuscleIndex(Muscle_TYPE::RightArmDownUp)] = armsDownUp;
    return WriteClipJson(AnimationClip::FromPose(name, pose));
}

}  // namespace

SceneAssets::SceneAssets() {
    // create_symlink makes no parent folders, so this one must exist first.
    std::filesystem::create_directories(folder() / "avatars");
    std::filesystem::create_symlink(std::filesystem::path(KELVARO_SOURCE_DIR) / "assets/avatars/builtin.vrm",
                                    folder() / "avatars/builtin.vrm");
    for (std::string_view category : kPoseCategoryFolders) {
        const std::string name(category);
        Write("poses/" + name + "/01.json", ArmsPose("arms down", -0.9f));
        Write("poses/" + name + "/02.json", ArmsPose("arms raised", 0.9f));
        Write("poses/" + name + "/03.json", ArmsPose("arms out", 0.3f));
    }
}

std::filesystem::path SceneAssets::PoseFile(const std::string& category, int number) const {
    return folder() / "poses" / category / ("0" + std::to_string(number) + ".json");
}

std::filesystem::path SceneAssets::Write(const std::string& relativePath, const std::string& text) const {
    return folder_.Write(relativePath, text);
}

}  // namespace kelvaro::testing
