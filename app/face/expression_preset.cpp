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

std::vector<PresetShape> ProxyShapes(ExpressionPreset preset, const vrm::VrmBlendShapeProxy* proxy) {
    std::vector<PresetShape> shapes;
    if (proxy == nullptr) return shapes;
    const int found = proxy->FindGroup(NameOf(preset));
    if (found < 0) return shapes;
    for (const vrm::VrmBlendShapeProxy::ShapeBind& bind : proxy->groups[static_cast<size_t>(found)].binds) {
        if (bind.renderer && bind.index >= 0) shapes.push_back({bind.renderer, bind.index, bind.weight});
    }
    return shapes;
}

}  // namespace

PresetFace ResolvePreset(ExpressionPreset preset, const FaceExpressionDriver& driver,
                         const vrm::VrmBlendShapeProxy* proxy) {
    PresetFace face{ProxyShapes(preset, proxy), preset == ExpressionPreset::Neutral};
    if (!face.shapes.empty()) {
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

}  // namespace kelvaro
