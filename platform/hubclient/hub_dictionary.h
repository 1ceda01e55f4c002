// The Hub client library's English and Japanese texts: the licence heading, the eight condition labels and
// the seven value texts. The screens' own dictionaries fall back to these for keys they do not hold.
// A key that is in neither gives an empty text.
#pragma once

#include <string_view>

namespace kelvaro::hub {

enum class HubLocale { Japanese, English };

std::string_view HubText(HubLocale locale, std::string_view key);

}  // namespace kelvaro::hub
