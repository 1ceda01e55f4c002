#include "app/panels/highlight_group.h"

namespace kelvaro {

void HighlightGroup::Select(int index) {
    for (size_t i = 0; i < members.size(); ++i) {
        const Look& look = static_cast<int>(i) == index ? chosen : plain;
        const Member& member = members[i];
        if (member.face) member.face->color = look.fill;
        if (member.shape) {
            member.shape->borderColor = look.border;
            member.shape->borderWidth = look.borderWidth;
        }
        if (member.label) member.label->color = look.ink;
    }
}

}  // namespace kelvaro
