// The vertex the interface program draws, and what each quad's fragments do with it.
//
// Every quad is four of these. Shapes (filled or bordered rounded rectangles, check marks, icon
// strokes and shadows) are drawn by a distance function in the fragment shader, so their corners stay smooth
// at any size without a texture; images and glyphs sample a texture and may be rounded the same way.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace kelvaro::ui {

enum class DrawMode : std::uint8_t {
    Shape,      // the colour inside a rounded rectangle (or inside its border ring)
    CheckMark,  // the colour along a check-mark stroke
    Image,      // an RGBA image (premultiplied) times the colour, inside a rounded rectangle
    Glyph,      // the glyph atlas's coverage times the colour
    Stroke,     // the colour along a straight line with round ends (icons)
};

struct UiVertex {
    glm::vec2 position{0.0f};  // framebuffer pixels, origin at the bottom-left corner
    glm::vec2 texCoord{0.0f};  // image or atlas coordinates
    glm::vec2 local{0.0f};     // pixels from the centre of the quad's shape
    glm::u8vec4 color{0};      // premultiplied alpha
    glm::vec4 shape{0.0f};     // half width, half height (a stroke: from the centre to one end), corner
                               // radius (or stroke width), border ring width
    glm::vec2 style{0.0f};     // edge softness in pixels, DrawMode
};

}  // namespace kelvaro::ui
