#include "platform/ui/graphic.h"

#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {

void Graphic::OnEnable() {
    UiRegistry::Of(scene()).graphics().Join(*this);
}

void Graphic::OnDisable() {
    UiRegistry::Of(scene()).graphics().Leave(*this);
}

}  // namespace kelvaro::ui
