// The stored forms of the background colours, as compact JSON texts (no white space):
//   "ColorMemory": {"color":[{"r":R,"g":G,"b":B,"a":A},…],"lastUseColor":{"r":…,"g":…,"b":…,"a":…}}
//   "LastColor":   {"lastbackColor":{"r":…,"g":…,"b":…,"a":…}}
// A colour's members are JSON numbers in the order r, g, b, a. Reading takes what is there: a missing member
// keeps its default (zero colours, an empty list); a text that is not such an object is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"

namespace kelvaro {

inline constexpr std::string_view kPaletteKey = "ColorMemory";
inline constexpr std::string_view kBackgroundKey = "LastColor";

struct ColorPalette {
    std::vector<Color> swatches;             // "color": one per swatch, in swatch order
    Color lastUsed{0.0f, 0.0f, 0.0f, 0.0f};  // "lastUseColor": the picker's colour at the last save

    std::string ToJson() const;
    static std::optional<ColorPalette> FromJson(std::string_view text);
};

struct BackColor {
    Color lastBackground{0.0f, 0.0f, 0.0f, 0.0f};  // "lastbackColor": the camera's colour at the last save

    std::string ToJson() const;
    static std::optional<BackColor> FromJson(std::string_view text);
};

}  // namespace kelvaro
