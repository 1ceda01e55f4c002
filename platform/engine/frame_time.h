// The clock of one scene: advanced by Scene::RunFrame with the step the host (or a test) chooses, and the
// rule by which timed waits (routines, delayed calls) come due on it.
#pragma once

#include <cstdint>
#include <limits>

namespace kelvaro {

// Frame times are floats; summed up they miss a duration by a rounding error. Comparisons of elapsed
// time against a duration allow this much, so that ten steps of 0.1 s do reach one second.
inline constexpr double kTimeTolerance = 1e-6;

// For a host that sleeps while nothing moves (Scene::NextDueTime): the due time of nothing at all, and how
// often waits on a condition (a job's result, an answer from another thread) are looked at while it sleeps.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();
inline constexpr double kConditionCheckSeconds = 0.05;

struct FrameTime {
    float deltaTime = 0.0f;        // seconds since the previous frame
    double time = 0.0;             // seconds since the scene started, at the start of this frame
    float fixedDeltaTime = 0.02f;  // the fixed step of FixedUpdate
    std::int64_t frameCount = 0;   // frames run so far, this one included
};

// A moment some seconds after the frame in which it was set. It is reached on the first later frame
// whose time has passed it: never in the frame that set it, so a wait of 0.008 s lasts one frame at 60 fps.
struct Deadline {
    std::int64_t setInFrame = 0;
    double time = 0.0;

    static Deadline After(const FrameTime& now, double seconds) {
        return {now.frameCount, now.time + seconds};
    }
    bool IsReached(const FrameTime& now) const {
        return now.frameCount > setInFrame && now.time + kTimeTolerance >= time;
    }
};

}  // namespace kelvaro
