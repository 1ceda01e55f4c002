// The device language, which decides whether the interface speaks Japanese or English.
//
// It is read from the locale environment, the first non-empty of KELVARO_LANGUAGE (an override for
// users and tests: "ja", "en"), LC_ALL, LC_MESSAGES and LANG, and reduced to its language code:
// "ja_JP.UTF-8" and "ja" are Japanese. The locales "C" and "POSIX", and no locale at all, name no
// language (the interface then speaks English). The Scene reads it once when it is made
// (Scene::language()); Scene::SetLanguage overrides it for one scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

struct DeviceLanguage {
    std::string code;  // ISO 639 code in lower case ("ja", "en"), or empty when the locale names none

    bool IsJapanese() const { return code == "ja"; }
};

// "ja_JP.UTF-8" → "ja", "en-GB" → "en", "C" → "".
std::string LanguageCodeOfLocale(std::string_view locale);

// Looks up an environment variable: its value, or nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

DeviceLanguage ReadDeviceLanguage(const EnvironmentReader& readVariable);
// The interface language a command line or a scenario names: "ja" or "en"; nothing for anything else.
std::optional<DeviceLanguage> InterfaceLanguageNamed(std::string_view name);
// From this process's environment.
DeviceLanguage ReadDeviceLanguage();

}  // namespace kelvaro
