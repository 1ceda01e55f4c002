// The device's language in a browser: the first of the browser's preferred languages
// (navigator.languages, else navigator.language), reduced to its language code as a locale is
// ("ja-JP" → "ja"). A browser that names none gives no language (the interface then speaks English).
#pragma once

#include "platform/engine/language.h"

namespace kelvaro::host {

DeviceLanguage BrowserLanguage();

}  // namespace kelvaro::host
