// The icons of the interface's icon set.
#pragma once

#include <cstdint>

namespace kelvaro::ui {

enum class IconShape : std::uint8_t {
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ArrowAway,    // into the screen (drawn pointing up and right)
    ArrowToward,  // out of the screen (drawn pointing down and left)
    Camera,
    Face,
    Pose,
    Palette,
    Gear,
};

inline constexpr int kIconShapeCount = 11;

}  // namespace kelvaro::ui
