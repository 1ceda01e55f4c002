// Decoding UTF-8 text into Unicode code points.
//
// Decoding never fails: each malformed piece (a stray continuation byte, a truncated, overlong or
// surrogate sequence, a value above U+10FFFF, a byte that never starts a sequence) becomes one U+FFFD,
// one per maximal ill-formed subpart as the Unicode standard recommends, and decoding goes on after it.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace kelvaro::text
