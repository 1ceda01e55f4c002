// The background panel's palette ("MyColorPresets"): a row of swatches, each with a selection frame.
//
// ChooseSwatch(n) remembers a swatch; SelectChosenSwatch() frames it, loads its colour into the picker
// (notifying the picker's listeners) and makes it the swatch being edited, which follows the picker
// every frame from then on. Save() stores the palette under "ColorMemory" with every swatch and the
// picker's colour made opaque (alpha 255), and the picker's colour with its real alpha as the camera's
// colour ("LastColor"). Restore(), also run at start, gives the stored colours to the first swatches
// (extra stored entries are ignored) and the stored picker colour to the picker without notifying.
// Nothing stored leaves the scene's colours.
#pragma once

#include <vector>

#include "app/looks/background_color_memory.h"
#include "app/looks/color_records.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"

namespace kelvaro {

class ColorPresets : public Component {
public:
    // Alpha of an opaque stored colour: the palette writes 255, which draws as fully opaque.
    static constexpr float kOpaqueAlpha = 255.0f;

    struct Controls {
        Ref<ui::ColorPicker> picker;
        std::vector<Ref<ui::Image>> swatches;
        std::vector<Ref<GameObject>> selectionFrames;  // one per swatch
    };

    ColorPresets(Controls controls, BackgroundColorMemory& background, SettingsStore& settings);

    void ChooseSwatch(int number);
    void SelectChosenSwatch();
    void Save();
    void Restore();

    const ui::Image* editedSwatch() const { return edited_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    Controls controls_;
    Ref<BackgroundColorMemory> background_;
    SettingsStore& settings_;
    int chosen_ = 0;
    Ref<ui::Image> edited_;
    ColorPalette palette_;
};

}  // namespace kelvaro
