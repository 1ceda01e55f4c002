#include "platform/engine/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component.h"

namespace kelvaro {
namespace detail {

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine routine;                   // the outermost frame; nested frames hang from it
    std::coroutine_handle<> resumeAt;  // the innermost suspended frame
    RoutineWait::Kind waitKind = RoutineWait::Kind::Frames;
    std::int64_t resumeFrame = 0;     // Frames: the frame of the routine pass; EndOfFrame: of the end pass
    Deadline deadline;                // Seconds
    std::function<bool()> condition;  // Condition
    bool running = false;             // its code (or its condition) is on the stack right now
    bool stopRequested = false;       // stopped while running: ends when it returns to the scheduler
    bool ended = false;               // frames destroyed; the entry goes at the end of the next pass
};

void Suspend(Routine::Handle routine, RoutineWait wait) {
    RoutineEntry* entry = routine.promise().entry;
    entry->scheduler->Park(*entry, routine, std::move(wait));
}

}  // namespace detail

using detail::RoutineEntry;

RoutineScheduler::RoutineScheduler(const FrameTime& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    // Index loop: a frame's destructors may start or stop other routines.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->ended) End(*entries_[i]);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->id = nextId_++;
    entry->owner = Ref<Component>(owner);
    entry->resumeAt = routine.handle_;
    routine.handle_.promise().entry = entry.get();
    entry->routine = std::move(routine);
    RoutineEntry& started = *entry;
    entries_.push_back(std::move(entry));
    RunGuarded(started, [&] { Resume(started); });
    return {started.id};
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle routine) {
    RoutineEntry* entry = Find(routine);
    if (entry != nullptr && entry->owner == &owner) StopEntry(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i]->owner == &owner) StopEntry(*entries_[i]);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    const RoutineEntry* entry = Find(routine);
    return entry != nullptr && !entry->ended && !entry->stopRequested;
}

double RoutineScheduler::NextDueTime() const {
    double due = kNeverDue;
    for (const auto& entry : entries_) {
        if (entry->ended) continue;
        switch (entry->waitKind) {
            case RoutineWait::Kind::Frames:
            case RoutineWait::Kind::EndOfFrame:
                return clock_.time;
            case RoutineWait::Kind::Seconds:
                due = std::min(due, entry->deadline.time);
                break;
            case RoutineWait::Kind::Condition:
                due = std::min(due, clock_.time + kConditionCheckSeconds);
                break;
        }
    }
    return due;
}

void RoutineScheduler::RunRoutinePass() {
    RunPass([this](RoutineEntry& entry) {
        switch (entry.waitKind) {
            case RoutineWait::Kind::Frames:
                return clock_.frameCount >= entry.resumeFrame;
            case RoutineWait::Kind::Seconds:
                return entry.deadline.IsReached(clock_);
            case RoutineWait::Kind::EndOfFrame:
                return false;
            case RoutineWait::Kind::Condition:
                return entry.condition();
        }
        return false;
    });
}

void RoutineScheduler::RunEndOfFramePass() {
    lastEndOfFramePass_ = clock_.frameCount;
    RunPass([this](const RoutineEntry& entry) {
        return entry.waitKind == RoutineWait::Kind::EndOfFrame && entry.resumeFrame <= clock_.frameCount;
    });
}

template <class IsDue>
void RoutineScheduler::RunPass(IsDue isDue) {
    const size_t count = entries_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *entries_[i];
        if (entry.ended) continue;
        RunGuarded(entry, [&] {
            if (isDue(entry)) Resume(entry);
        });
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->ended; });
}

template <class Work>
void RoutineScheduler::RunGuarded(RoutineEntry& entry, Work work) {
    // While the routine's code runs, its frames must stay: a stop asked for now takes effect afterwards.
    entry.running = true;
    work();
    entry.running = false;
    if (!entry.ended && (entry.stopRequested || entry.routine.done())) End(entry);
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.condition = nullptr;
    std::exchange(entry.resumeAt, {}).resume();
}

void RoutineScheduler::Park(RoutineEntry& entry, std::coroutine_handle<> resumeAt, RoutineWait wait) {
    entry.resumeAt = resumeAt;
    entry.waitKind = wait.kind;
    switch (wait.kind) {
        case RoutineWait::Kind::Frames:
            entry.resumeFrame = clock_.frameCount + wait.frames;
            break;
        case RoutineWait::Kind::Seconds:
            entry.deadline = Deadline::After(clock_, wait.seconds);
            break;
        case RoutineWait::Kind::EndOfFrame:
            // Once this frame's end pass has run, the next chance is the next frame's.
            entry.resumeFrame =
                lastEndOfFramePass_ == clock_.frameCount ? clock_.frameCount + 1 : clock_.frameCount;
            break;
        case RoutineWait::Kind::Condition:
            entry.condition = std::move(wait.condition);
            break;
    }
}

void RoutineScheduler::StopEntry(RoutineEntry& entry) {
    if (entry.ended) return;
    if (entry.running) {
        entry.stopRequested = true;
    } else {
        End(entry);
    }
}

void RoutineScheduler::End(RoutineEntry& entry) {
    entry.ended = true;
    entry.resumeAt = {};
    entry.condition = nullptr;
    // Freeing the frames runs the destructors of their locals, which may start or stop other routines.
    Routine finished = std::move(entry.routine);
}

RoutineEntry* RoutineScheduler::Find(RoutineHandle routine) const {
    for (const auto& entry : entries_) {
        if (entry->id == routine.id) return entry.get();
    }
    return nullptr;
}

}  // namespace kelvaro
