// Errors of the settings module, and the result of a settings operation that yields nothing but can fail.
//
// An error is one line saying what went wrong. It carries no codes: callers here only report the message
// or act on success.
#pragma once

#include <string>

#include "platform/engine/result.h"

namespace kelvaro {

struct SettingsError {
    std::string message;
};

using SettingsStatus = Result<void, SettingsError>;

}  // namespace kelvaro
