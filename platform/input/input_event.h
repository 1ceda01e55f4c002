// Raw input events, as the host window delivers them or a test or scenario injects them.
//
// Positions are screen pixels with the origin at the bottom-left corner, +Y up; a host whose window
// counts from the top flips Y before queueing. Events carry no time: Input applies them in order at the
// start of the next frame.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <variant>

#include "platform/input/key.h"

namespace kelvaro {

struct FingerDown {
    int fingerId = 0;
    glm::vec2 position{0.0f};
};
struct FingerMove {
    int fingerId = 0;
    glm::vec2 position{0.0f};
};
struct FingerUp {
    int fingerId = 0;
    glm::vec2 position{0.0f};
};
struct FingerCancel {
    int fingerId = 0;
};
// The mouse moved (with or without its button held).
struct MouseMove {
    glm::vec2 position{0.0f};
};
enum class MouseButtonKind { Left, Right, Middle };

// A mouse button went down or up. The left one is the primary pointer's; the right and middle ones are
// only held or not (input.h).
struct MouseButton {
    bool down = false;
    glm::vec2 position{0.0f};
    MouseButtonKind button = MouseButtonKind::Left;
};
// The mouse wheel (or a touchpad's two-finger scroll) turned, in notches as the host reports them, which
// may be fractions on smooth-scrolling devices: +y away from the user (scroll up), +x to the right.
struct Wheel {
    glm::vec2 delta{0.0f};
};
// A key went down (a host's auto-repeat sends more downs) or up.
struct KeyChange {
    Key key = Key::Space;
    bool down = false;
};
// Text the user typed, UTF-8, with the keyboard layout and any input method already applied.
struct TextTyped {
    std::string text;
};

using InputEvent = std::variant<FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseButton, Wheel,
                                KeyChange, TextTyped>;

}  // namespace kelvaro
