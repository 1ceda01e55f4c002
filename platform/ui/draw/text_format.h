// How a Text sits in its rectangle: alignment on both axes, wrapping, clipping and line spacing.
//
// Put it beside a Text to change how the renderer places it. A Text without one is centred in its
// rectangle on both axes and wraps at the rectangle's width, as button labels and titles want; the
// glyphs may run past the rectangle unless `clip` is set. It changes nothing but the drawing.
#pragma once

#include "platform/engine/component.h"
#include "platform/text/text_layout.h"

namespace kelvaro::ui {

class TextFormat : public Component {
public:
    text::HorizontalAlignment horizontal = text::HorizontalAlignment::Center;
    text::VerticalAlignment vertical = text::VerticalAlignment::Middle;
    bool wrap = true;
    bool clip = false;         // cut the glyphs at the rectangle's edges
    float lineSpacing = 0.0f;  // canvas units added between lines
};

}  // namespace kelvaro::ui
