#include "platform/engine/language.h"

#include <cctype>
#include <cstdlib>

namespace kelvaro {

std::string LanguageCodeOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-territory as some systems write it.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "C" || language == "POSIX") return "";
    std::string code;
    // tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    for (const char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

DeviceLanguage ReadDeviceLanguage(const EnvironmentReader& readVariable) {
    for (const char* name : {"KELVARO_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = readVariable(name);
        // The search ends here even for C: LC_ALL=C gives an empty code, whatever LANG holds.
        if (value != nullptr && *value != '\0') return {LanguageCodeOfLocale(value)};
    }
    return {};
}

std::optional<DeviceLanguage> InterfaceLanguageNamed(std::string_view name) {
    if (name == "ja" || name == "en") return DeviceLanguage{std::string(name)};
    return std::nullopt;
}

DeviceLanguage ReadDeviceLanguage() {
    return ReadDeviceLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace kelvaro
