// The outline of an Image or RawImage on the same object: rounded corners and a border.
//
// Corners are rounded with `cornerRadius` canvas units; a radius of half the shorter side or more
// gives a pill or a circle. The border is drawn inside the outline, `borderWidth` units wide, in
// `borderColor` (tinted and faded with the graphic). Without a ShapeStyle a graphic is a plain
// rectangle. It changes nothing but the drawing: hits still use the whole rectangle.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace kelvaro::ui {

class ShapeStyle : public Component {
public:
    float cornerRadius = 0.0f;
    float borderWidth = 0.0f;
    Color borderColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace kelvaro::ui
