// A cheap guard to run before a recursive JSON parser: how deep the text's arrays and objects nest.
//
// The scan counts '[' and '{' outside strings (escapes inside strings are skipped) and stops as soon as
// the limit is passed, so it is linear in the text and uses no stack. It does not check that the text is
// JSON: the parser that runs after it does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

// Deeper than any of our files need (a glTF with VRM data nests about 10 levels), shallow enough for
// every recursive parser and copy of a JSON value we use.
inline constexpr std::size_t kMaxJsonNesting = 128;

bool JsonNestsDeeperThan(std::string_view text, std::size_t maxDepth = kMaxJsonNesting);

// "nested deeper than the limit of 128 levels", for error messages ("the scenario is ...").
std::string JsonNestingMessage(std::size_t maxDepth = kMaxJsonNesting);

}  // namespace kelvaro
