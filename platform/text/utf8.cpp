#include "platform/text/utf8.h"

#include <cstddef>

namespace kelvaro::text {
namespace {

// Reads the sequence that starts at `position` and moves `position` past it, or past its longest
// well-formed prefix when the sequence is broken.
char32_t DecodeSequence(std::string_view bytes, std::size_t& position) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    // Length of the sequence and the allowed range of its second byte; the range excludes overlong
    // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ++position;
        return kReplacementCharacter;
    }
    char32_t value = lead & (0x7F >> length);
    std::size_t next = position + 1;
    for (int i = 1; i < length; ++i, ++next) {
        if (next >= bytes.size() || byteAt(next) < low || byteAt(next) > high) {
            position = next;
            return kReplacementCharacter;
        }
        value = (value << 6) | (byteAt(next) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    position = next;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string codePoints;
    codePoints.reserve(bytes.size());
    std::size_t position = 0;
    while (position < bytes.size()) codePoints.push_back(DecodeSequence(bytes, position));
    return codePoints;
}

}  // namespace kelvaro::text
