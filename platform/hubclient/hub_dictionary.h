// The Hub client library's English and Japanese texts: the licence heading, the eight condition labels and
// the seven value texts. The screens' own dictionaries fall back to these for keys they do not hold.
// A key that is in neither gives an empty text.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvaro::hub {

enum class HubLocale { Japanese, English };

// One row of a table of texts in both languages.
struct LocalizedText {
    std::string_view key;
    std::string_view english;
    std::string_view japanese;
};

// The text of `key` in `locale` from `table`; none when the table lacks the key.
std::optional<std::string_view> FindText(std::span<const LocalizedText> table, HubLocale locale,
                                         std::string_view key);

std::string_view HubText(HubLocale locale, std::string_view key);

}  // namespace kelvaro::hub
