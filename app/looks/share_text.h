// The text that goes with a shared picture: the template statement in the device's language, then the
// hashtag "\n\n#Kelvaro " (two line feeds, the tag, one space). The template statement toggle and the
// hashtag toggle, read from the settings store at the moment of sharing, each leave their part out.
#pragma once

#include <string>

#include "platform/engine/language.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

std::string ShareText(const SettingsStore& settings, const DeviceLanguage& language);

}  // namespace kelvaro
