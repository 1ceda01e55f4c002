// A table with one entry per model slot, indexed by Slot. Subsystems keep their per-slot state as one
// struct per slot in such a table, rather than as one array per field.
#pragma once

#include <array>

#include "app/slots/slot.h"

namespace kelvaro {

template <class T>
class PerSlot {
public:
    PerSlot() = default;
    // Every slot starts as `initial`.
    explicit PerSlot(const T& initial) { entries_.fill(initial); }

    T& operator[](Slot slot) { return entries_[slot.index()]; }
    const T& operator[](Slot slot) const { return entries_[slot.index()]; }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::array<T, kSlotCount> entries_{};
};

}  // namespace kelvaro
