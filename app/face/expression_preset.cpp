#include "app/face/expression_preset.h"

#include <optional>
#include <string>

namespace kelvaro {
namespace {

// The face channel a preset falls back on; neutral has none.
std::optional<FaceChannel> ChannelOf(ExpressionPreset preset) {
    switch (preset) {
        case ExpressionPreset::Joy:
            return FaceChannel::Joy;
        case ExpressionPreset::Angry:
            return FaceChannel::Angry;
        case ExpressionPreset::Sorrow:
            return FaceChannel::Sorrow;
        case ExpressionPreset::Fun:
            return FaceChannel::Fun;
        case ExpressionPreset::Surprised:
            return FaceChannel::Surprised;
        case ExpressionPreset::Neutral:
            return std::nullopt;
    }
    return std::nullopt;
}

// The face the file's expression of that name makes: its shapes and its material binds.
PresetFace ProxyFace(ExpressionPreset preset, const vrm::VrmBlendShapeProxy* proxy) {
    PresetFace face;
    if (proxy == nullptr) return face;
    const int found = proxy->FindGroup(NameOf(preset));
    if (found < 0) return face;
    const vrm::VrmBlendShapeProxy::Group& group = proxy->groups[static_cast<size_t>(found)];
    for (const vrm::VrmBlendShapeProxy::ShapeBind& bind : group.binds) {
        if (bind.renderer && bind.index >= 0) face.shapes.push_back({bind.renderer, bind.index, bind.weight});
    }
    face.materials = group.materialValues;
    return face;
}

}  // namespace

PresetFace ResolvePreset(ExpressionPreset preset, const FaceExpressionDriver& driver,
                         const vrm::VrmBlendShapeProxy* proxy) {
    PresetFace face = ProxyFace(preset, proxy);
    face.available = preset == ExpressionPreset::Neutral;
    if (!face.shapes.empty() || !face.materials.empty()) {
        face.available = true;
        return face;
    }
    const std::optional<FaceChannel> channel = ChannelOf(preset);
    if (!channel.has_value() || driver.ShapeIndex(*channel) < 0) return face;
    // The driver's face mesh is the one its channels were resolved on.
    face.shapes.push_back({driver.faceMesh(), driver.ShapeIndex(*channel), 100.0f});
    face.available = true;
    return face;
}

void ApplyMaterials(const PresetFace& face, bool shown) {
    for (const vrm::VrmBlendShapeProxy::MaterialBind& bind : face.materials) {
        if (bind.material)
            vrm::SetMaterialVector(*bind.material, bind.property, shown ? bind.targetValue : bind.baseValue);
    }
}

}  // namespace kelvaro
