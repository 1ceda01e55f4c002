// The geometry of each icon of the set: lines, rings, rounded frames and dots in a box from -1 to 1 on
// each axis (+Y up). Lines, rings and frames are drawn with the icon's stroke width (times `weight`);
// dots are filled. Nothing here draws: the graphic painter turns the pieces into quads.
#pragma once

#include <span>

#include "platform/ui/draw/icon_shape.h"

namespace kelvaro::ui {

struct IconPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct IconPiece {
    enum class Kind { Line, Ring, Frame, Dot };
    Kind kind = Kind::Line;
    IconPoint a;          // Line: one end; Ring, Frame, Dot: the centre
    IconPoint b;          // Line: the other end; Frame: half its width and height
    float radius = 0.0f;  // Ring, Dot: the radius; Frame: the corner radius
    float weight = 1.0f;  // times the stroke width (Line, Ring, Frame)
};

std::span<const IconPiece> IconPieces(IconShape shape);

}  // namespace kelvaro::ui
