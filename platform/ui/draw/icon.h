// Makes the Image on the same object draw a line icon in its colour instead of filling its rectangle:
// the application's icon set, drawn from strokes, rings and dots (icon_pieces.h) so that it stays sharp
// at every scale without icon files. The icon is fitted to the shorter side of the rectangle, centred;
// the image's sprite, if any, is not drawn.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/draw/icon_shape.h"

namespace kelvaro::ui {

class Icon : public Component {
public:
    IconShape shape = IconShape::ArrowUp;
    float strokeWidth = 3.5f;  // canvas units, the same for every icon of a size
};

}  // namespace kelvaro::ui
