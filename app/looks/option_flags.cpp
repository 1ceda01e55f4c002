#include "app/looks/option_flags.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

constexpr std::array<std::string_view, kOptionToggles.size()> kKeys{
    "TemplateStatementToggle", "HashtagToggle", "BackgroundTransparencyToggle", "LogoToggle",
    "StartIn3DViewerModeToggle"};

constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

}  // namespace

std::string_view OptionKey(OptionToggle toggle) {
    return kKeys[static_cast<size_t>(toggle)];
}

bool ReadOption(const SettingsStore& settings, OptionToggle toggle) {
    return settings.GetString(OptionKey(toggle), kFalse) == kTrue;
}

void WriteOption(SettingsStore& settings, OptionToggle toggle, bool on) {
    if (auto status = settings.SetString(OptionKey(toggle), on ? kTrue : kFalse); !status) {
        LogError("Options: cannot store " + std::string(OptionKey(toggle)) + ": " + status.error().message);
    }
}

OptionFlags OptionFlags::Read(const SettingsStore& settings) {
    OptionFlags flags;
    for (const OptionToggle toggle : kOptionToggles) flags.Set(toggle, ReadOption(settings, toggle));
    return flags;
}

}  // namespace kelvaro
