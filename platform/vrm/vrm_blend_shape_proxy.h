// The VRM blend shape groups of an avatar, on its root: named expressions (presets such as "blink",
// "a", "joy", "lookleft", or custom names) that each drive morph targets of the avatar's meshes and
// material values.
//
// Setting a group's value (0–1) applies it at once: every bound morph target gets value × its bind
// weight on the renderers' 0–100 scale, every material value moves from the material's value at load
// towards its target. A binary group rounds its value to 0 or 1. When two groups bind the same morph
// target, the one set last decides its weight.
#pragma once

#include <tiny_gltf.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"

namespace kelvaro::vrm {

class VrmBlendShapeProxy : public Component {
public:
    struct ShapeBind {
        Ref<render::SkinnedMeshRenderer> renderer;
        int index = -1;
        float weight = 100.0f;  // 0–100
    };
    struct MaterialBind {
        render::MaterialPtr material;
        std::string property;  // a colour or texture scale/offset property, e.g. "_Color", "_MainTex_ST"
        glm::vec4 baseValue{0.0f};
        glm::vec4 targetValue{0.0f};
    };
    struct Group {
        std::string name;
        std::string presetName;  // lower case; "unknown" for a custom group
        bool isBinary = false;
        std::vector<ShapeBind> binds;
        std::vector<MaterialBind> materialValues;
        float value = 0.0f;
    };

    std::vector<Group> groups;

    // The group whose preset (or, for a custom group, whose name) equals key in any letter case; −1 if none.
    int FindGroup(std::string_view key) const;
    // Unknown keys are ignored.
    void SetValue(std::string_view key, float value);
    float GetValue(std::string_view key) const;
};

VrmBlendShapeProxy* AttachBlendShapeProxy(const AvatarParts& parts, const tinygltf::Model& gltf,
                                          const Vrm0BlendShapeMaster& master);

}  // namespace kelvaro::vrm
