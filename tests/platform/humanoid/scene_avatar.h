// Test helper: the VRoid-like avatar built as scene objects under a root object, bound as an Avatar.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/humanoid/avatar.h"
#include "platform/humanoid/avatar_description.h"

namespace kelvaro::testing {

struct SceneAvatar {
    GameObject* root = nullptr;
    std::vector<GameObject*> nodes;  // in description order
    HumanBoneObjects bones{};
    std::shared_ptr<const Avatar> avatar;
};

SceneAvatar MakeSceneAvatar(Scene& scene, const AvatarDescription& description,
                            const char* rootName = "VRoid0");

}  // namespace kelvaro::testing
