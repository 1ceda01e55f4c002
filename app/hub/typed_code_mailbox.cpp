#include "app/hub/typed_code_mailbox.h"

namespace kelvaro {

std::optional<std::string> TypedCodeMailbox::Wait() {
    std::unique_lock lock(mutex_);
    waiting_ = true;
    arrived_.wait(lock, [this] { return closed_ || code_.has_value(); });
    waiting_ = false;
    std::optional<std::string> code = std::move(code_);
    code_.reset();
    return code;
}

bool TypedCodeMailbox::Post(std::string code) {
    {
        std::lock_guard lock(mutex_);
        if (!waiting_ || closed_ || code_) return false;
        code_ = std::move(code);
    }
    arrived_.notify_all();
    return true;
}

void TypedCodeMailbox::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    arrived_.notify_all();
}

bool TypedCodeMailbox::IsClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

}  // namespace kelvaro
