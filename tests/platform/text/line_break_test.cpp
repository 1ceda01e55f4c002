// Line-break opportunities: after spaces, between Japanese characters, and the Japanese exceptions.
#include "platform/text/line_break.h"

#include <gtest/gtest.h>

namespace kelvaro::text {
namespace {

struct BreakCase {
    char32_t before;
    char32_t after;
    bool canBreak;
};

TEST(LineBreak, FollowsSpacesScriptsAndJapanesePunctuationRules) {
    const BreakCase cases[] = {
        {U' ', U'P', true},                           // after a space
        {U'e', U' ', false},                          // never before a space: spaces stay on their line
        {U'e', U'd', false},                          // inside a Latin word
        {U'1', U'-', false},                          // inside "Standing1-01"
        {U'利', U'用', true},                         // between ideographs
        {U'た', U'つ', true},                         // between kana
        {U'つ', U'1', true},                          // from Japanese into Latin
        {U'D', U'モ', true},                          // from Latin into Japanese
        {U'す', U'。', false},                        // closing punctuation may not start a line
        {U'っ', U'ゃ', false},                        // nor a small kana
        {U'ポ', U'ー', false},                        // nor the long-vowel mark
        {U'「', U'ポ', false},                        // an opening bracket may not end a line
        {U'。', U'応', true},  {U'　', U'応', true},  // after an ideographic space
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(CanBreakBetween(c.before, c.after), c.canBreak)
            << "U+" << std::hex << unsigned(c.before) << " / U+" << unsigned(c.after);
    }
}

}  // namespace
}  // namespace kelvaro::text
