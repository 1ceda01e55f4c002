#include "app/looks/option_toggle_saver.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {

OptionToggleSaver::OptionToggleSaver(OptionToggle option, Ref<ui::Toggle> toggle, LookOptions& options,
                                     SettingsStore& settings)
    : option_(option),
      toggle_(RequireRef(toggle, "an option needs its toggle")),
      options_(options),
      settings_(settings) {}

void OptionToggleSaver::OnEnable() {
    toggleOn_ = options_->flags().Get(option_);
    if (toggleOn_) toggle_->SetIsOn(true);
}

void OptionToggleSaver::SaveToggle() {
    const bool on = toggle_->isOn();
    WriteOption(settings_, option_, on);
    options_->flags().Set(option_, on);
    if (auto status = settings_.Save(); !status) {
        LogError("Options: cannot save the settings: " + status.error().message);
    }
    if (option_ == OptionToggle::Logo) options_->ShowLogoForFlag();
}

}  // namespace kelvaro
