// The pictures on the pose menu's buttons, so that a user chooses a pose by sight: button k of the shown
// category carries a small picture of pose k on the built-in avatar.
//
// A picture is made once per pose and kept as a PNG file in the cache folder, named by a hash of what it
// shows: the clip file's bytes for a preset pose, the stored numbers for an original pose (so a saved slot
// gets a new picture). The menu shows at once; PhotographNext fills in one missing picture per call, from
// the cache folder or, failing that, through the photographer given. Without a cache folder pictures last
// for the run. A picture that cannot be made leaves its button without one (logged once).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/posing/original_pose_table.h"
#include "app/posing/pose_library.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/result.h"
#include "platform/humanoid/human_pose.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace kelvaro {

struct PosePictureSubject {
    std::string key;  // names the picture's file
    HumanPose pose;
};

// A picture of the pose, or why there is none.
using PosePhotographer = std::function<Result<render::Texture, std::string>(const HumanPose&)>;

// A key from the bytes of what a picture shows: 16 hexadecimal digits.
std::string PosePictureKey(std::span<const std::uint8_t> bytes);
// Each category's poses, keyed by their clip files (<poses>/<category folder>/NN.json) in menu order.
std::array<std::vector<PosePictureSubject>, kPoseCategoryCount> PresetPoseSubjects(
    const std::filesystem::path& posesFolder, const PoseCategoryClips& clips);
// The menu's original slots, keyed by their stored numbers.
std::vector<PosePictureSubject> OriginalPoseSubjects(const OriginalPoseTable& table);

class PosePictures : public Component {
public:
    PosePictures(std::array<Ref<ui::Image>, kPoseButtonCount> pictures, std::filesystem::path cacheFolder);

    // Button k shows subject k's picture once it is made; buttons past the end show none.
    void Show(std::vector<PosePictureSubject> subjects);
    // Makes the first missing picture of the shown subjects; false when none is missing.
    bool PhotographNext(const PosePhotographer& photograph);

private:
    void ShowOn(size_t button);
    render::TexturePtr ReadCached(const std::string& key) const;
    void WriteCached(const std::string& key, const render::Texture& picture) const;

    std::array<Ref<ui::Image>, kPoseButtonCount> pictures_;
    std::filesystem::path cacheFolder_;
    std::vector<PosePictureSubject> shown_;
    std::map<std::string, render::TexturePtr> made_;  // a null picture could not be made
};

}  // namespace kelvaro
