// The alpha button of the background panel ("ChangeAlphaButton"): switches the background between
// opaque and fully transparent by the picker's alpha (written without notifying), which the camera takes
// over while it follows the picker. While transparent, the label reads "α value 0", a note is shown and
// the post effects are off; opaque, the label reads "α value 255", the note is hidden and the effects are
// on. It starts opaque at every run: its state is not stored.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/post_process.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/text.h"

namespace kelvaro {

class TransparencySwitch : public Component {
public:
    struct Controls {
        Ref<ui::ColorPicker> picker;
        Ref<ui::Text> label;
        Ref<GameObject> note;
        Ref<render::PostProcessLayer> postEffects;
    };

    explicit TransparencySwitch(Controls controls);

    void Press();
    void MakeTransparent();
    void MakeOpaque();
    bool transparent() const { return transparent_; }

private:
    void SetPickerAlpha(float alpha);

    Controls controls_;
    bool transparent_ = false;
};

}  // namespace kelvaro
