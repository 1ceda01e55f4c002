#include "app/looks/transparency_switch.h"

#include <utility>

#include "app/looks/color_presets.h"
#include "app/ui/interface_texts.h"
#include "platform/engine/scene.h"

namespace kelvaro {

TransparencySwitch::TransparencySwitch(Controls controls) : controls_(std::move(controls)) {
    RequireRef(controls_.picker, "the alpha button needs the colour picker");
    RequireRef(controls_.label, "the alpha button needs its label");
    RequireRef(controls_.note, "the alpha button needs its note");
    RequireRef(controls_.postEffects, "the alpha button needs the post-effect layer");
}

void TransparencySwitch::Press() {
    transparent_ = !transparent_;
    if (transparent_) {
        MakeTransparent();
    } else {
        MakeOpaque();
    }
}

void TransparencySwitch::MakeTransparent() {
    SetPickerAlpha(0.0f);
    controls_.label->text = std::string(TextIn(scene().language(), InterfaceText::AlphaValue)) + "0";
    controls_.note->SetActive(true);
    transparent_ = true;
    controls_.postEffects->SetEnabled(false);
}

void TransparencySwitch::MakeOpaque() {
    SetPickerAlpha(ColorPresets::kOpaqueAlpha);
    controls_.label->text = std::string(TextIn(scene().language(), InterfaceText::AlphaValue)) + "255";
    controls_.note->SetActive(false);
    transparent_ = false;
    controls_.postEffects->SetEnabled(true);
}

void TransparencySwitch::SetPickerAlpha(float alpha) {
    Color color = controls_.picker->color();
    color.a = alpha;
    controls_.picker->SetColorWithoutNotify(color);
}

}  // namespace kelvaro
