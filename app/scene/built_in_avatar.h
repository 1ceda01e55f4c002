// The avatar the application shows before the user loads any: read from its VRM file while the main
// scene is built, so that a missing or broken file is an error at start, and handed to the shell when
// the scene starts, through the same hand-off as a file import (AvatarHandOff.OnModelLoaded from a file:
// named "VRoid" + slot, set up, its slot flagged, its load button disabled, its thumbnail on the slot
// button). Deleting it frees its slot like any loaded avatar.
//
// The hand-off runs in the Start of BuiltInAvatar, which the scene adds after every other component so
// that the posing and mixing components have started and the avatar gets its first poses as any other
// does. It is filed in the slot that is current then (slot 0 at start).
#pragma once

#include <filesystem>
#include <utility>

#include "app/scene/scene_result.h"
#include "app/shell/avatar_hand_off.h"
#include "platform/engine/component.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/vrm/fast_spring_bone_system.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro {

// Builds the avatar of a VRM 0.x file with humanoid bones, hidden, at the top of the scene.
SceneResult<vrm::LoadedAvatar> LoadBuiltInAvatar(Scene& scene, JobPool& jobs,
                                                 const std::filesystem::path& file);

class BuiltInAvatar : public Component {
public:
    BuiltInAvatar(vrm::LoadedAvatar avatar, Ref<AvatarHandOff> handOff,
                  Ref<vrm::FastSpringBoneSystem> springs)
        : avatar_(std::move(avatar)),
          handOff_(RequireRef(std::move(handOff), "the built-in avatar needs the hand-off")),
          springs_(RequireRef(std::move(springs), "the built-in avatar needs the fast spring bones")) {}

protected:
    void Start() override;

private:
    vrm::LoadedAvatar avatar_;
    Ref<AvatarHandOff> handOff_;
    Ref<vrm::FastSpringBoneSystem> springs_;
};

}  // namespace kelvaro
