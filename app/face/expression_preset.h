// One-tap faces: joy, angry, sorrow, fun, surprised and neutral, as blend-shape weights of one avatar.
//
// A face comes from the avatar's own expression of that name in its VRM file (the blend-shape proxy on its
// root: the preset, or a custom expression named so, such as "Surprised") when that binds any shape: each
// bound shape at its bind weight. Otherwise it comes from the face channel of the avatar's naming family
// (face_expression_driver.h) at 100, when the face has it. Neutral binds what the file's neutral binds,
// usually nothing: it is the face with every other preset cleared. An expression's material binds (colours,
// texture offset and scale, of VRM 0.x and VRM 1.0 alike) are part of its face: ApplyMaterials moves them
// through the same material writes the expression itself uses.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/face/face_expression_driver.h"
#include "platform/engine/enum_values.h"
#include "platform/engine/ref.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"

namespace kelvaro {

enum class ExpressionPreset { Joy, Angry, Sorrow, Fun, Surprised, Neutral };

inline constexpr size_t kExpressionPresetCount = 6;

constexpr size_t Index(ExpressionPreset preset) {
    return static_cast<size_t>(preset);
}

inline constexpr auto kExpressionPresets = AllValues<ExpressionPreset, kExpressionPresetCount>();
static_assert(static_cast<size_t>(ExpressionPreset::Neutral) + 1 == kExpressionPresetCount,
              "the count follows the last value");

// The buttons' labels, and the expressions' names in the VRM file (in any letter case).
inline constexpr std::array<std::string_view, kExpressionPresetCount> kExpressionPresetNames{
    "Joy", "Angry", "Sorrow", "Fun", "Surprised", "Neutral",
};

constexpr std::string_view NameOf(ExpressionPreset preset) {
    return kExpressionPresetNames[Index(preset)];
}

// One blend-shape weight of a face (0–100).
struct PresetShape {
    Ref<render::SkinnedMeshRenderer> mesh;
    int index = -1;
    float weight = 0.0f;
};

struct PresetFace {
    std::vector<PresetShape> shapes;
    std::vector<vrm::VrmBlendShapeProxy::MaterialBind> materials;
    bool available = false;  // whether the avatar has this face (neutral: always)
};

// Moves the face's material binds to their target (shown) or back to their value at load (cleared).
void ApplyMaterials(const PresetFace& face, bool shown);

// `proxy` may be null (an avatar without VRM expressions).
PresetFace ResolvePreset(ExpressionPreset preset, const FaceExpressionDriver& driver,
                         const vrm::VrmBlendShapeProxy* proxy);

}  // namespace kelvaro
