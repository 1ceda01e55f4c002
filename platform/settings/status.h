// The outcome of an operation that can fail: success, or a one-line message saying what went wrong.
//
// [[nodiscard]], so a caller cannot drop a failure by accident. It carries no error codes: callers here
// only report the message or act on success.
#pragma once

#include <string>
#include <utility>

namespace kelvaro {

class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(true, {}); }
    static Status Error(std::string message) { return Status(false, std::move(message)); }

    bool IsOk() const { return ok_; }
    // Empty on success.
    const std::string& Message() const { return message_; }

  private:
    Status(bool ok, std::string message) : ok_(ok), message_(std::move(message)) {}

    bool ok_;
    std::string message_;
};

}  // namespace kelvaro
