// Named calls that run once after a delay. The Scene owns one; components use it
// through Component::Invoke / CancelInvoke / IsInvoking.
//
// A call comes due like a timed wait (frame_time.h: on the first later frame whose time has reached
// it) and runs in the frame's pass after the routines; calls due in the same frame run in order of their
// due time, then of scheduling. Each component has at most one pending call per name: scheduling a name
// again replaces the pending call. A component's calls are cancelled when it is destroyed; they still
// run while it is disabled or its object hidden.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/frame_time.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class Component;

class DelayedCalls {
public:
    explicit DelayedCalls(const FrameTime& clock) : clock_(clock) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void Schedule(Component& owner, std::string name, float seconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;

    // The scene time at which the first pending call comes due (kNeverDue without any).
    double NextDueTime() const;
    void RunDue();

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        Deadline due;
        std::function<void()> run;  // empty once it has run or been cancelled
    };

    const FrameTime& clock_;
    std::vector<Call> calls_;  // in scheduling order
};

}  // namespace kelvaro
