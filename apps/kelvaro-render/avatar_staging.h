// Loads the avatars of a picture and stands them on the stage: each file through the avatar loader (VRM
// 0.x or 1.0, or plain glTF), optionally posed from a clip or a VRM Animation file, turned to face the
// camera side (+Z; VRM avatar roots face -Z) and placed side by side, centred on the origin.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/humanoid/human_pose.h"
#include "platform/render/bounds.h"
#include "platform/vrm/loaded_avatar.h"
#include "platform/vrma/vrma_pose.h"

namespace kelvaro::render_app {

struct StagedAvatar {
    vrm::LoadedAvatar avatar;
    bool facesMinusZ = false;  // a VRM avatar of either version (VRM 1.0 ones are loaded turned so)
};

// An error message naming the file on failure; the pool decodes the images.
std::string LoadAvatar(Scene& scene, JobPool& jobs, const std::string& path, StagedAvatar& staged);

// A clip's first frame, in muscle space (the same muscles for every avatar), or the pose of a VRM
// Animation file (".vrma"), which each avatar takes on through its own skeleton.
using StagePose = std::variant<HumanPose, vrma::VrmaPose>;

// Reads a clip file, or a ".vrma" file (any letter case), into `pose`; an error message on failure.
std::string ReadPose(const std::string& path, StagePose& pose);

// Gives the avatar the pose; false when it has no humanoid skeleton to pose.
bool ApplyPose(const StagedAvatar& staged, const StagePose& pose);

// Writes the avatar's current pose as a VRM Animation file; an error message on failure.
std::string ExportPose(const StagedAvatar& staged, const std::string& path);

// Turns and places the avatars in a row; the box around all of them.
render::Bounds StandInRow(const std::vector<StagedAvatar>& avatars);

// Under a row with an avatar in it, the shadow-only floor at the row's lowest point; a row of other models
// (props, test scenes) gets none, so no floor cuts through them.
void PlaceFloorUnder(Scene& scene, const std::vector<StagedAvatar>& avatars, const render::Bounds& row);

}  // namespace kelvaro::render_app
