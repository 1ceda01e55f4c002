// A soft shadow under the graphic on the same object (panels, windows, slider handles), following
// its ShapeStyle's rounded corners. It is drawn just before the graphic, offset and blurred, and
// fades with the graphic's own alpha and its fade groups.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace kelvaro::ui {

class DropShadow : public Component {
public:
    Color color{0.0f, 0.0f, 0.0f, 0.22f};
    glm::vec2 offset{0.0f, -3.0f};  // canvas units (+Y up), so the default falls below the graphic
    float blur = 10.0f;             // canvas units over which the shadow fades out
};

}  // namespace kelvaro::ui
