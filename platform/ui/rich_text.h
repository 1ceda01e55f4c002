// The small markup that interface texts carry: <b>…</b> for bold and <color=#RRGGBB>…</color> (or
// #RRGGBBAA) for colour, nested in any order.
//
// The markup is split into runs of plain text with their style. Anything that is not a well-formed tag
// with its matching partner (an unknown tag, a bad colour, a closing tag without its opening, an unclosed
// or crossed tag) is kept as literal text, so a text never loses characters and never fails to parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"

namespace kelvaro::ui {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the text element's own colour
    bool bold = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view markup);
// The text without its markup, as a reader sees it.
std::string StripRichText(std::string_view markup);

}  // namespace kelvaro::ui
