// The six directions the placement's hold-to-move arrows step the current avatar in, and a table helper.
//
// Each direction is a world axis: Up +y, Down −y, Left −x, Right +x, Back +z, Front −z. The order of the
// enumerators is the order the arrows are laid out and tested in.
#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/enum_values.h"

namespace kelvaro {

enum class MoveDirection { Up, Down, Left, Right, Back, Front };

inline constexpr size_t kMoveDirectionCount = 6;

inline constexpr auto kMoveDirections = AllValues<MoveDirection, kMoveDirectionCount>();
static_assert(static_cast<size_t>(MoveDirection::Front) + 1 == kMoveDirectionCount,
              "the count follows the last value");

// The position of a direction in tables indexed by MoveDirection.
constexpr size_t Index(MoveDirection direction) {
    return static_cast<size_t>(direction);
}

}  // namespace kelvaro
