// Runs the routines (routine.h) of one scene. The Scene owns one; components use it through
// Component::StartRoutine / StopRoutine / StopAllRoutines.
//
// Start runs a routine at once up to its first suspending co_await. RunRoutinePass (after Update) and
// RunEndOfFramePass (after rendering) resume, in the order they were started, the routines whose wait
// is over; routines started during a pass wait at least for the next one.
// Stopping a routine destroys its coroutine frames, nested ones included, at once; a routine that is
// stopped while it runs (it stops itself, or destroys its own object) ends at its next co_await.
// A routine belongs to the component that started it: hiding or destroying that component's object,
// or destroying the component, stops it; disabling the component does not.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/frame_time.h"
#include "platform/engine/routine.h"

namespace kelvaro {

class Component;

// Names one started routine; it stays valid (and IsRunning answers false) after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& clock);
    ~RoutineScheduler();  // destroys the frames of every routine still waiting
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine if it is owner's and still running.
    void Stop(const Component& owner, RoutineHandle routine);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle routine) const;

    // The scene time at which the first waiting routine comes due: now for waits on frames, sooner than
    // kConditionCheckSeconds for waits on conditions (kNeverDue without any).
    double NextDueTime() const;
    void RunRoutinePass();
    void RunEndOfFramePass();

private:
    friend void detail::Suspend(Routine::Handle routine, RoutineWait wait);

    void Park(detail::RoutineEntry& entry, std::coroutine_handle<> resumeAt, RoutineWait wait);
    template <class IsDue>
    void RunPass(IsDue isDue);
    template <class Work>
    void RunGuarded(detail::RoutineEntry& entry, Work work);
    void Resume(detail::RoutineEntry& entry);
    void StopEntry(detail::RoutineEntry& entry);
    void End(detail::RoutineEntry& entry);
    detail::RoutineEntry* Find(RoutineHandle routine) const;

    const FrameTime& clock_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;  // in start order
    std::uint64_t nextId_ = 1;
    std::int64_t lastEndOfFramePass_ = -1;  // the frame whose end-of-frame pass ran last
};

}  // namespace kelvaro
