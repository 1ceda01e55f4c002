// The six directions the placement's hold-to-move arrows step the current avatar in, and a table helper.
//
// Each direction is a world axis: Up +y, Down −y, Left −x, Right +x, Back +z, Front −z. The order of the
// enumerators is the order the arrows are laid out and tested in.
#pragma once

#include <array>
#include <cstddef>

namespace kelvaro {

enum class MoveDirection { Up, Down, Left, Right, Back, Front };

inline constexpr size_t kMoveDirectionCount = 6;

inline constexpr std::array<MoveDirection, kMoveDirectionCount> kMoveDirections{
    MoveDirection::Up,    MoveDirection::Down, MoveDirection::Left,
    MoveDirection::Right, MoveDirection::Back, MoveDirection::Front};

// The position of a direction in tables indexed by MoveDirection.
constexpr size_t Index(MoveDirection direction) {
    return static_cast<size_t>(direction);
}

}  // namespace kelvaro
