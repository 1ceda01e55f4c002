// One finger on the screen, as the input state reports it for the current frame.
//
// Positions are screen pixels with the origin at the bottom-left corner, +Y up.
#pragma once

#include <glm/glm.hpp>

namespace kelvaro {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it is down and did not move this frame
    Ended,       // it lifted this frame
    Canceled,    // the system took it away this frame (a call, a gesture of the OS)
};

struct Touch {
    int fingerId = 0;               // stable while the finger stays down; the host's id
    glm::vec2 position{0.0f};       // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace kelvaro
