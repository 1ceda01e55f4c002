/*
 * Each edit passes through Set, which stores the colour, writes it back to the sliders and
 * preview, and then notifies listeners if asked. Start connects the sliders before it first shows
 * the colour.
 */
#include "platform/ui/color_picker.h"

namespace kelvaro::ui {

void ColorPicker::Start() {
    ListenTo(red, &Color::r);
    ListenTo(green, &Color::g);
    ListenTo(blue, &Color::b);
    ListenTo(alpha, &Color::a);
    ShowColor();
}

void ColorPicker::ListenTo(const Ref<Slider>& slider, float Color::*channel) {
    if (!slider) return;
    slider->onValueChanged.AddPersistentListener(
        [this, channel](float value) {
            // Starts from the held colour, since the other sliders may show clamped values.
            Color edited = color_;
            edited.*channel = value;
            SetColor(edited);
        },
        this);
}

void ColorPicker::Set(const Color& color, bool notify) {
    color_ = color;
    ShowColor();
    if (notify) onValueChanged.Invoke(color_);
}

void ColorPicker::ShowColor() {
    // A notifying setter here would run the slider's listener and re-enter Set.
    if (red) red->SetValueWithoutNotify(color_.r);
    if (green) green->SetValueWithoutNotify(color_.g);
    if (blue) blue->SetValueWithoutNotify(color_.b);
    if (alpha) alpha->SetValueWithoutNotify(color_.a);
    if (preview) preview->color = color_;
}

}  // namespace kelvaro::ui
