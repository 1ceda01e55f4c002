// Hands the code the user types in the sign-in panel (main thread) to a sign-in waiting for it on the
// Hub worker. A code posted while no sign-in waits is refused; closing wakes a waiting sign-in with none.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace kelvaro {

class TypedCodeMailbox {
public:
    // Blocks until a code is posted or the mailbox is closed (then nullopt).
    std::optional<std::string> Wait();
    // True when a sign-in was waiting and takes the code.
    bool Post(std::string code);
    void Close();
    bool IsClosed() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<std::string> code_;
    bool waiting_ = false;
    bool closed_ = false;
};

}  // namespace kelvaro
