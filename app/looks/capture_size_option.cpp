#include "app/looks/capture_size_option.h"

#include <string>

#include "app/ui/interface_texts.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace kelvaro {

CaptureSizeOption::CaptureSizeOption(Ref<ui::Button> button, PictureCapture& capture, SettingsStore& settings)
    : button_(RequireRef(button, "the picture size option needs its button")),
      capture_(capture),
      settings_(settings) {}

void CaptureSizeOption::Start() {
    const int stored = settings_.GetInt(kKey, 1);
    Show(stored == 2 || stored == 4 ? stored : 1);
}

void CaptureSizeOption::Cycle() {
    const int next = capture_->captureScale() == 4 ? 1 : capture_->captureScale() * 2;
    Show(next);
    if (auto status = settings_.SetInt(kKey, next); !status) {
        LogError("Options: cannot store the picture size: " + status.error().message);
    }
}

void CaptureSizeOption::Show(int scale) {
    capture_->SetCaptureScale(scale);
    button_->label =
        std::string(TextIn(scene().language(), InterfaceText::PictureSize)) + std::to_string(scale);
    button_->Refresh();
}

}  // namespace kelvaro
