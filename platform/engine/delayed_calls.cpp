#include "platform/engine/delayed_calls.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component.h"

namespace kelvaro {

void DelayedCalls::Schedule(Component& owner, std::string name, float seconds, std::function<void()> call) {
    Cancel(owner, name);
    calls_.push_back(
        {Ref<Component>(owner), std::move(name), Deadline::After(clock_, seconds), std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner == &owner && call.name == name) call.run = nullptr;
    }
}

void DelayedCalls::CancelAll(const Component& owner) {
    for (Call& call : calls_) {
        if (call.owner == &owner) call.run = nullptr;
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.run && call.owner == &owner && call.name == name;
    });
}

double DelayedCalls::NextDueTime() const {
    double due = kNeverDue;
    for (const Call& call : calls_) {
        if (call.run) due = std::min(due, call.due.time);
    }
    return due;
}

void DelayedCalls::RunDue() {
    // Chosen before anything runs: a call scheduled during this pass waits for a later frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].run && calls_[i].due.IsReached(clock_)) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(),
                     [this](size_t a, size_t b) { return calls_[a].due.time < calls_[b].due.time; });
    for (size_t index : due) {
        // Taken out before it runs: the call may schedule its own name again, or cancel others.
        std::function<void()> run = std::move(calls_[index].run);
        // A moved-from std::function may still hold something; emptied, it no longer counts as
        // pending.
        calls_[index].run = nullptr;
        // Empty if a call run earlier in this pass cancelled it.
        if (run) run();
    }
    std::erase_if(calls_, [](const Call& call) { return !call.run; });
}

}  // namespace kelvaro
