#include "platform/host/web/browser_language.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kelvaro::host {
namespace {

// A copy in the module's memory, which the caller frees.
// clang-format off
EM_JS(char*, PreferredLanguage, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    const size = lengthBytesUTF8(language) + 1;
    const text = _malloc(size);
    stringToUTF8(language, text, size);
    return text;
});
// clang-format on

}  // namespace

DeviceLanguage BrowserLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> language(PreferredLanguage(), &std::free);
    return DeviceLanguage{LanguageCodeOfLocale(language ? language.get() : "")};
}

}  // namespace kelvaro::host
