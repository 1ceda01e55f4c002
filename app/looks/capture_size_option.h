// The picture size option: a button that cycles the capture scale through ×1, ×2 and ×4 (the picture
// drawn that many times the screen's width and height), labelled "Picture size ×N" ("画像サイズ ×N" in
// Japanese). The choice is kept under the settings key "CaptureScale" (an integer) and given to the capture
// when the component starts; a stored value that is not 1, 2 or 4 counts as 1.
#pragma once

#include "app/looks/picture_capture.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/button.h"

namespace kelvaro {

class CaptureSizeOption : public Component {
public:
    static constexpr const char* kKey = "CaptureScale";

    CaptureSizeOption(Ref<ui::Button> button, PictureCapture& capture, SettingsStore& settings);

    void Cycle();

protected:
    void Start() override;

private:
    void Show(int scale);

    Ref<ui::Button> button_;
    Ref<PictureCapture> capture_;
    SettingsStore& settings_;
};

}  // namespace kelvaro
