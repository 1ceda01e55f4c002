// Marks the chosen member of a group of controls (the current slot, the pose category shown) by giving
// it the chosen look and every other member the plain look: a face colour, a border and a label colour.
// Members the scene left empty, or whose objects are gone, are skipped.
#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvaro {

class HighlightGroup : public Component {
public:
    struct Look {
        Color fill;
        Color border;
        float borderWidth = 0.0f;
        Color ink;
    };
    struct Member {
        Ref<ui::Image> face;
        Ref<ui::ShapeStyle> shape;
        Ref<ui::Text> label;  // may be empty
    };

    Look plain;
    Look chosen;
    std::vector<Member> members;

    // Index outside the group: no member is chosen.
    void Select(int index);
};

}  // namespace kelvaro
