/*
 * Hands control to an awaited routine and back to its caller at the end, with any exception kept
 * in the inner promise meanwhile.
 */
#include "platform/engine/routine.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // An outermost routine has no caller; the no-op handle returns control to whoever resumed it.
    return caller ? caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (caller) {
        error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("a routine ended with an exception: ") + e.what());
    } catch (...) {
        LogError("a routine ended with an exception of unknown type");
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    // Sharing the entry lets a wait in a nested frame park the whole chain under the outermost
    // routine's record.
    inner.promise().entry = outer.promise().entry;
    inner.promise().caller = outer;
    return inner;
}

void Routine::NestedAwaiter::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // old frees the previous frame at the end of this block, after handle_ has taken the new
        // one.
        Routine old(std::move(*this));
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying the frame also destroys a nested routine it is awaiting, which it holds as a temporary.
    if (handle_) handle_.destroy();
}

}  // namespace kelvaro
