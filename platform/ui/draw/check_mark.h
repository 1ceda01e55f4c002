// Makes the Image on the same object draw a check mark in its colour instead of filling its
// rectangle: a toggle's on-state graphic without an icon file. The mark is fitted to the shorter side
// of the rectangle; its sprite, if any, is not drawn.
#pragma once

#include "platform/engine/component.h"

namespace kelvaro::ui {

class CheckMark : public Component {
public:
    float strokeWidth = 2.5f;  // canvas units
};

}  // namespace kelvaro::ui
