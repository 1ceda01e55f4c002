// One option toggle of the options panel ("OptionSave"): shows its flag when the panel shows it, and
// stores its state when it changes.
//
// Shown (enabled): a flag that is on switches the toggle on, which stores "True" again; a flag that is off
// leaves the toggle as it is. Changed: the toggle's state goes to its key ("True" / "False") and to the
// flag, and the store is saved; the logo toggle then shows or hides the logo.
#pragma once

#include "app/looks/look_options.h"
#include "app/looks/option_flags.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

class OptionToggleSaver : public Component {
public:
    OptionToggleSaver(OptionToggle option, Ref<ui::Toggle> toggle, LookOptions& options,
                      SettingsStore& settings);

    // The toggle's value-changed handler.
    void SaveToggle();
    bool toggleOn() const { return toggleOn_; }

protected:
    void OnEnable() override;

private:
    OptionToggle option_;
    Ref<ui::Toggle> toggle_;
    Ref<LookOptions> options_;
    SettingsStore& settings_;
    bool toggleOn_ = false;
};

}  // namespace kelvaro
