#include "platform/ui/canvas.h"

#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {

void Canvas::OnEnable() {
    UiRegistry::Of(scene()).canvases().Join(*this);
}

void Canvas::OnDisable() {
    UiRegistry::Of(scene()).canvases().Leave(*this);
}

}  // namespace kelvaro::ui
