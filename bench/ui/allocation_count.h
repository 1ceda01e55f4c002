// How many times the program has allocated from the heap (operator new), to show what a measured piece of
// work allocates. Counting replaces the program's operator new and delete.
#pragma once

#include <cstddef>

namespace kelvaro::bench {

std::size_t AllocationCount();

}  // namespace kelvaro::bench
