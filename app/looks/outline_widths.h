// The outline widths of one avatar's toon materials ("VRoidOutLineChange"), on the avatar's root.
//
// At start it collects the materials of the renderers on the root's direct children, in order; a child
// named "Hairs" contributes its own children's renderers instead of its own. Only materials whose shader
// is exactly "VRM/MToon" are kept, and each one's "_OutlineWidth" at that moment is recorded. Every width
// operation computes from the recorded widths, never from the current ones, so calls do not compound:
//   AdjustToScale()  recorded × the root's local x scale clamped to 0–10;
//   Scale(factor)    recorded × factor;
//   Hide()           0.
// An avatar without toon materials has empty lists, and the operations do nothing. The materials are the
// avatar's own (each import builds its own), so other avatars keep their widths.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/render/material.h"

namespace kelvaro {

class OutlineWidths : public Component {
public:
    static constexpr const char* kToonShader = "VRM/MToon";
    static constexpr const char* kWidthProperty = "_OutlineWidth";
    static constexpr float kLargestAutomaticScale = 10.0f;

    void AdjustToScale();
    void Scale(float factor);
    void Hide();

    const std::vector<render::MaterialPtr>& materials() const { return materials_; }
    const std::vector<float>& recordedWidths() const { return recordedWidths_; }

protected:
    void Start() override;

private:
    void SetWidths(float factor);

    std::vector<render::MaterialPtr> materials_;
    std::vector<float> recordedWidths_;
};

}  // namespace kelvaro
