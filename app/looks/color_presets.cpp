#include "app/looks/color_presets.h"

#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/log.h"

namespace kelvaro {
namespace {

Color Opaque(Color color) {
    color.a = ColorPresets::kOpaqueAlpha;
    return color;
}

}  // namespace

ColorPresets::ColorPresets(Controls controls, BackgroundColorMemory& background, SettingsStore& settings)
    : controls_(std::move(controls)), background_(background), settings_(settings) {
    RequireRef(controls_.picker, "the palette needs the colour picker");
    KELVARO_CHECK(controls_.selectionFrames.size() == controls_.swatches.size(),
                  "the palette needs one selection frame per swatch");
}

void ColorPresets::Start() {
    palette_.swatches.assign(controls_.swatches.size(), Color{0.0f, 0.0f, 0.0f, 0.0f});
    Restore();
}

void ColorPresets::Update() {
    if (ui::Image* swatch = edited_.Get()) swatch->color = controls_.picker->color();
}

void ColorPresets::ChooseSwatch(int number) {
    chosen_ = number;
}

void ColorPresets::SelectChosenSwatch() {
    if (chosen_ < 0 || static_cast<size_t>(chosen_) >= controls_.swatches.size()) {
        LogWarning("Colours: there is no swatch " + std::to_string(chosen_));
        return;
    }
    for (const Ref<GameObject>& frame : controls_.selectionFrames) frame->SetActive(false);
    controls_.selectionFrames[static_cast<size_t>(chosen_)]->SetActive(true);
    const Ref<ui::Image>& swatch = controls_.swatches[static_cast<size_t>(chosen_)];
    controls_.picker->SetColor(swatch->color);
    edited_ = swatch;
}

void ColorPresets::Save() {
    palette_.swatches.resize(controls_.swatches.size());
    for (size_t i = 0; i < controls_.swatches.size(); ++i)
        palette_.swatches[i] = Opaque(controls_.swatches[i]->color);
    const Color picked = controls_.picker->color();
    palette_.lastUsed = Opaque(picked);
    if (auto status = settings_.SetString(kPaletteKey, palette_.ToJson()); !status) {
        LogError("Colours: cannot store the palette: " + status.error().message);
    }
    background_->Store(picked);
}

void ColorPresets::Restore() {
    if (!settings_.HasKey(kPaletteKey)) return;
    std::optional<ColorPalette> stored = ColorPalette::FromJson(settings_.GetString(kPaletteKey));
    if (!stored) return;
    palette_ = std::move(*stored);
    for (size_t i = 0; i < palette_.swatches.size() && i < controls_.swatches.size(); ++i) {
        controls_.swatches[i]->color = palette_.swatches[i];
    }
    controls_.picker->SetColorWithoutNotify(palette_.lastUsed);
}

}  // namespace kelvaro
