// The clock of one scene: advanced by Scene::RunFrame with the step the host (or a test) chooses.
#pragma once

#include <cstdint>

namespace kelvaro {

struct FrameTime {
    float deltaTime = 0.0f;         // seconds since the previous frame
    double time = 0.0;              // seconds since the scene started, at the start of this frame
    float fixedDeltaTime = 0.02f;   // the fixed step of FixedUpdate
    std::int64_t frameCount = 0;    // frames run so far, this one included
};

}  // namespace kelvaro
