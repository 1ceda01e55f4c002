// A colour picker: one colour, edited with four sliders (red, green, blue, alpha, each 0–1) and shown
// on a preview graphic.
//
// SetColor notifies onValueChanged; SetColorWithoutNotify does not. Either way the picker's own sliders
// and preview follow the new colour, so the control never shows a colour other than the one it holds.
// A channel outside 0–1 (an alpha of 255 meaning opaque) is held as given; its slider shows it clamped,
// and moving one slider changes only that channel. Moving a slider notifies onValueChanged.
#pragma once

#include "platform/engine/color.h"
#include "platform/ui/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"

namespace kelvaro::ui {

class ColorPicker : public Component {
public:
    Event<const Color&> onValueChanged;
    Ref<Slider> red;
    Ref<Slider> green;
    Ref<Slider> blue;
    Ref<Slider> alpha;
    Ref<Graphic> preview;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { Set(color, true); }
    void SetColorWithoutNotify(const Color& color) { Set(color, false); }

protected:
    // Listens to the sliders; they are set by the scene after the picker is added.
    void Start() override;

private:
    void Set(const Color& color, bool notify);
    void ShowColor();
    void ListenTo(const Ref<Slider>& slider, float Color::*channel);

    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace kelvaro::ui
