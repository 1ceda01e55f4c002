// UTF-8 decoding: well-formed text, and each kind of malformed input becoming U+FFFD.
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvaro::text {
namespace {

// Each row pairs raw bytes with the exact code points DecodeUtf8 must return, and one loop decodes
// and compares all rows, so a new case needs only a new row.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::u32string expected;
};

// A sequence cut short gives one U+FFFD: E3 81 before "A" becomes one mark, then "A". Where the
// second byte is already out of range for its lead, as in E0 80 80, each byte gets its own mark,
// three here.
TEST(Utf8, DecodesWellFormedTextAndReplacesEachMalformedPiece) {
    const DecodeCase cases[] = {
        {"ASCII", "Standing1-01", U"Standing1-01"},
        {"Japanese", "たつ1-01", U"たつ1-01"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"empty", "", U""},
        {"stray continuation bytes",
         "a\x80\xBF"
         "b",
         U"a\uFFFD\uFFFDb"},
        {"bytes that never start a sequence", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "x\xE3\x81", U"x\uFFFD"},
        {"truncated before a new character",
         "\xE3\x81"
         "A\xF0\x9F\x98"
         "B",
         U"\uFFFDA\uFFFDB"},
        {"overlong three-byte form", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"zero byte kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    // EXPECT_EQ lets later rows run after a mismatch.
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

}  // namespace
}  // namespace kelvaro::text
