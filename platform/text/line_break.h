// Where interface text may wrap onto a new line.
//
// Latin text wraps at spaces: the break comes after the space, so spaces stay at the end of the line
// they follow (where they take no room). Chinese and Japanese are written without spaces and may wrap
// between any two characters, except that a line may not start with closing punctuation, a long-vowel
// mark or a small kana, nor end with an opening bracket (the basic Japanese line-breaking rules).
// Words longer than a line are cut by the layout itself; this file knows nothing about widths.
#pragma once

namespace kelvaro::text {

// A space that may end a line without taking room there.
bool IsWrappingSpace(char32_t c);

// Whether a line may end after `before` and start again with `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace kelvaro::text
