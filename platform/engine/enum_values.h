// Every value of an enumeration whose values run 0, 1, … Count − 1, in order: the list that tables
// indexed by the enumeration are walked with.
#pragma once

#include <array>
#include <cstddef>

namespace kelvaro {

template <class Enum, std::size_t Count>
constexpr std::array<Enum, Count> AllValues() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace kelvaro
