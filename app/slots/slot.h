// A model slot: one of the five places an avatar can stand in. A Slot is always in range, so a per-slot
// table (per_slot.h) is indexed without a bounds check; numbers from outside (a control, a scenario) become
// a Slot through FromNumber, which says no to anything else.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/engine/check.h"

namespace kelvaro {

inline constexpr int kSlotCount = 5;

class Slot {
public:
    // Slot 0, the one the built-in avatar stands in at start.
    constexpr Slot() = default;

    static constexpr std::optional<Slot> FromNumber(int number) {
        if (number < 0 || number >= kSlotCount) return std::nullopt;
        return Slot(number);
    }
    // A slot number the code itself chose (a slot button's, a test's); anything else is a failed check.
    static Slot At(int number) {
        KELVARO_CHECK(number >= 0 && number < kSlotCount, "no such slot");
        return Slot(number);
    }
    // Every slot, in order.
    static constexpr std::array<Slot, kSlotCount> All() {
        std::array<Slot, kSlotCount> slots;
        for (int n = 0; n < kSlotCount; ++n) slots[static_cast<size_t>(n)] = Slot(n);
        return slots;
    }

    // 0 to 4; the number in the avatar's name ("VRoid0") and in the slot controls' names.
    constexpr int number() const { return number_; }
    constexpr size_t index() const { return static_cast<size_t>(number_); }

    friend constexpr bool operator==(Slot, Slot) = default;

private:
    constexpr explicit Slot(int number) : number_(number) {}

    int number_ = 0;
};

}  // namespace kelvaro
