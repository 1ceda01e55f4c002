// The VRM expressions of an avatar, on its root: VRM 0.x blend shape groups and VRM 1.0 expressions
// alike. Each is a named expression (presets such as "blink", "a", "joy", "lookleft", or custom names)
// that drives morph targets of the avatar's meshes and material vectors (colours and texture
// scale/offset).
//
// A VRM 1.0 preset keeps its own name as an alias and takes the VRM 0.x preset it corresponds to
// ("happy" is "joy", "aa" is "a", "blinkLeft" is "blink_l"; "surprised" is new), so callers find it by
// either name.
//
// Setting a value (0–1) applies it at once: every bound morph target gets the effective value × its bind
// weight on the renderers' 0–100 scale, every material vector moves from the material's value at load
// towards its target. A binary expression rounds its value to 0 or 1 (from 0.5 on it is 1). When two
// expressions bind the same morph target, the one set last decides its weight.
//
// Override rules (VRM 1.0): an expression whose overrideBlink is "block" silences the blink expressions
// (blink, blink_l, blink_r) while its value is above 0; "blend" scales them by (1 − its value). The same
// holds for overrideLookAt over the look expressions and overrideMouth over the mouth ones (a, i, u, e,
// o). Several overriding expressions multiply. Whenever an overriding expression's value changes, the
// overridden expressions are applied again with their factor, then the changed one (it was set last).
#pragma once

#include <tiny_gltf.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/avatar_parts.h"
#include "platform/vrm/vrm0_schema.h"
#include "platform/vrm/vrm1_schema.h"

namespace kelvaro::vrm {

enum class ExpressionOverride { None, Block, Blend };

// The parts of the face an expression may override.
enum class OverriddenPart { Blink, LookAt, Mouth };

class VrmBlendShapeProxy : public Component {
public:
    struct ShapeBind {
        Ref<render::SkinnedMeshRenderer> renderer;
        int index = -1;
        float weight = 100.0f;  // 0–100
    };
    struct MaterialBind {
        render::MaterialPtr material;
        // A colour ("_Color") or a texture's offset and scale ("_MainTex_ST": offset x, offset y with V from
        // the bottom, scale x, scale y); see SetMaterialVector.
        std::string property;
        glm::vec4 baseValue{0.0f};
        glm::vec4 targetValue{0.0f};
    };
    // What only VRM 1.0 expressions have.
    struct Vrm1Rules {
        std::string alias;  // the preset's own name ("happy"), in lower case; empty for a custom one
        ExpressionOverride overrideBlink = ExpressionOverride::None;
        ExpressionOverride overrideLookAt = ExpressionOverride::None;
        ExpressionOverride overrideMouth = ExpressionOverride::None;
    };
    struct Group {
        std::string name;
        std::string presetName;  // lower case; "unknown" for a custom group
        bool isBinary = false;
        std::vector<ShapeBind> binds;
        std::vector<MaterialBind> materialValues;
        float value = 0.0f;
        Vrm1Rules vrm1;
    };

    std::vector<Group> groups;

    // The group whose preset (or, for a custom group, whose name), or whose alias, equals key in any letter
    // case; −1 if none.
    int FindGroup(std::string_view key) const;
    // Unknown keys are ignored.
    void SetValue(std::string_view key, float value);
    float GetValue(std::string_view key) const;
    // The value a group's binds get now: its value (rounded when binary) times the factor of the override
    // rules that hold for it.
    float EffectiveValue(size_t group) const;

private:
    void ApplyGroup(size_t group);
    float OverrideFactor(OverriddenPart part, size_t except) const;
};

// Which part of the face a preset belongs to, if any: blink, look or mouth.
std::optional<OverriddenPart> PartOfPreset(std::string_view presetName);

// A material vector as expressions move it: "NAME_ST" of a texture that has a glTF texture transform reads
// and writes that transform (in VRM 0.x's offset/scale form), every other property is a colour.
glm::vec4 GetMaterialVector(const render::Material& material, const std::string& property,
                            const glm::vec4& fallback);
void SetMaterialVector(render::Material& material, const std::string& property, const glm::vec4& value);

VrmBlendShapeProxy* AttachBlendShapeProxy(const AvatarParts& parts, const tinygltf::Model& gltf,
                                          const Vrm0BlendShapeMaster& master);
VrmBlendShapeProxy* AttachBlendShapeProxy(const AvatarParts& parts,
                                          const std::vector<Vrm1Expression>& expressions);

}  // namespace kelvaro::vrm
