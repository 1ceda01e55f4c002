/*
 * Recreates a description's node tree as scene objects below a new root, then points each present
 * bone at its object and binds the result as an Avatar.
 */
#include "tests/platform/humanoid/scene_avatar.h"

#include <gtest/gtest.h>

namespace kelvaro::testing {

SceneAvatar MakeSceneAvatar(Scene& scene, const AvatarDescription& description, const char* rootName) {
    SceneAvatar made;
    made.root = &scene.CreateObject(rootName);
    for (const AvatarNode& node : description.nodes) {
        // Only objects made so far are in made.nodes, so the description must list a parent before
        // its children.
        GameObject* parent = node.parent == -1 ? made.root : made.nodes[node.parent];
        GameObject& object = scene.CreateObject(node.name, parent);
        object.transform().SetLocalPosition(node.position);
        object.transform().SetLocalRotation(node.rotation);
        object.transform().SetLocalScale(node.scale);
        made.nodes.push_back(&object);
    }
    made.bones.fill(nullptr);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        if (description.humanBones[b] != kNoNode) made.bones[b] = made.nodes[description.humanBones[b]];
    }
    auto avatar = Avatar::Create(*made.root, made.bones, description.facing);
    // On failure the objects are still returned, with a null avatar.
    if (!avatar) ADD_FAILURE() << avatar.error().message;
    if (avatar) made.avatar = avatar.value();
    return made;
}

}  // namespace kelvaro::testing
