#include "app/ui/tablet_layout.h"

#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/transform.h"

namespace kelvaro {
namespace {

constexpr float kReferenceRatio = 1920.0f / 1080.0f;

void ScaleUniformly(ui::RectTransform& rect, float scale) {
    rect.transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace

std::optional<TabletScales> TabletScalesFor(glm::vec2 screenPixels) {
    if (screenPixels.x <= 0.0f || screenPixels.y < screenPixels.x) return std::nullopt;
    const float ratio = screenPixels.y / screenPixels.x;
    TabletScales scales;
    if (ratio <= kSmallTabletRatio) {
        scales = {0.55f, 0.5f};
    } else if (ratio <= kLargeTabletRatio) {
        scales = {0.8f, 0.8f};
    } else {
        return std::nullopt;
    }
    const float widerCanvas = kReferenceRatio / ratio;
    return TabletScales{scales.optionList * widerCanvas, scales.poseMenu * widerCanvas};
}

TabletLayout::TabletLayout(Controls controls) : controls_(std::move(controls)) {
    RequireRef(controls_.optionList, "the option list");
    RequireRef(controls_.poseMenu, "the pose menu");
    KELVARO_CHECK(static_cast<bool>(controls_.screenPixels), "the screen's size");
}

void TabletLayout::Start() {
    const std::optional<TabletScales> scales = TabletScalesFor(controls_.screenPixels());
    if (!scales) return;
    ScaleUniformly(*controls_.optionList, scales->optionList);
    ScaleUniformly(*controls_.poseMenu, scales->poseMenu);
}

}  // namespace kelvaro
