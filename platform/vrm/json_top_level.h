// Where the values of a JSON text's top-level object lie, found by a linear scan without building any
// value, so that one member can be cut out and replaced in the text before another parser reads it.
//
// Member names are compared as JSON decodes them (escapes such as \u0062 count as their characters), so
// a name cannot hide from the scan. Nothing is checked but what the scan needs (strings closed, brackets
// balanced): the parser that reads the text afterwards checks the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaro::vrm {

struct JsonValueSpan {
    size_t begin = 0;  // the value's first character
    size_t end = 0;    // one past its last
};

// The values of every top-level member called `name`, in order (a text may repeat a name); nothing when
// the text is not an object the scan can follow.
std::optional<std::vector<JsonValueSpan>> FindTopLevelMembers(std::string_view json, std::string_view name);

}  // namespace kelvaro::vrm
