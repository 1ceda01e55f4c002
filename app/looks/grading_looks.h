// Colour-grading lookup tables of our own making, as strips for the post-effect stack (lookup_table.h):
// warm, cool, sepia, monochrome and film. Each is a plain function of the sRGB colour, so the tables of
// one look at different sizes grade alike.
#pragma once

#include <string_view>

#include "platform/engine/enum_values.h"
#include "platform/render/texture.h"

namespace kelvaro {

enum class GradingLook { Warm = 0, Cool = 1, Sepia = 2, Monochrome = 3, Film = 4 };
inline constexpr auto kGradingLooks = AllValues<GradingLook, 5>();

std::string_view GradingLookName(GradingLook look);

// The look's table with `size` levels per channel (2–64).
render::TexturePtr MakeGradingTable(GradingLook look, int size);

}  // namespace kelvaro
