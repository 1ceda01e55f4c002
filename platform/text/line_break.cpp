#include "platform/text/line_break.h"

#include <string_view>

namespace kelvaro::text {
namespace {

constexpr std::u32string_view kNoLineStart =
    U")]},.:;!?"
    U"、。，．・：；？！ー～…‥"
    U"」』）］｝〕〉》】〙〗〟"
    U"ゝゞヽヾ々"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";

constexpr std::u32string_view kNoLineEnd = U"([{「『（［｛〔〈《【〘〖〝";

bool Contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Scripts written without spaces between words: CJK symbols and punctuation, kana, Hangul, the
// ideographs with their extensions and compatibility forms, and full-width forms.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

bool IsWrappingSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsWrappingSpace(after)) return false;
    if (IsWrappingSpace(before)) return true;
    if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
    return !Contains(kNoLineStart, after) && !Contains(kNoLineEnd, before);
}

}  // namespace kelvaro::text
