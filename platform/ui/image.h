// A picture on a canvas, stretched over its rectangle and tinted by its colour. Without a sprite it is
// a plain rectangle of its colour (panels, blockers, swatches).
#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace kelvaro::ui {

class Image : public Graphic {
public:
    render::TexturePtr sprite;
};

}  // namespace kelvaro::ui
