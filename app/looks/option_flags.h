// The five option toggles of the options panel, their keys in the settings store, and the in-memory
// copy of their states.
//
// Each key holds "True" or "False"; a missing key or any other value (even "true") reads as false.
// Two polarities: the template statement and hashtag toggles take something out of the share text
// when on, the logo toggle shows the logo when on.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/enum_values.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

enum class OptionToggle {
    TemplateStatement = 0,       // on: the share text leaves out the template statement
    Hashtag = 1,                 // on: the share text leaves out the hashtag
    BackgroundTransparency = 2,  // on: the viewer background starts transparent
    Logo = 3,                    // on: the logo is shown
    StartIn3DViewerMode = 4,     // on: the viewer mode is chosen at start even where AR is available
};
inline constexpr auto kOptionToggles = AllValues<OptionToggle, 5>();

// The settings key, which is also the toggle's name in the stored data.
std::string_view OptionKey(OptionToggle toggle);

// The toggle's state as stored.
bool ReadOption(const SettingsStore& settings, OptionToggle toggle);
// Writes "True" or "False"; a failed write is logged.
void WriteOption(SettingsStore& settings, OptionToggle toggle, bool on);

// One flag per toggle, in the toggles' order.
class OptionFlags {
public:
    static OptionFlags Read(const SettingsStore& settings);

    bool Get(OptionToggle toggle) const { return flags_[static_cast<size_t>(toggle)]; }
    void Set(OptionToggle toggle, bool on) { flags_[static_cast<size_t>(toggle)] = on; }

private:
    std::array<bool, kOptionToggles.size()> flags_{};
};

}  // namespace kelvaro
