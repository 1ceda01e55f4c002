// A texture shown as it is, for pictures made at run time (the capture preview, web portraits): the
// part of the texture in uvRect is stretched over the rectangle and tinted by the colour.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace kelvaro::ui {

class RawImage : public Graphic {
public:
    render::TexturePtr texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in texture coordinates
};

}  // namespace kelvaro::ui
