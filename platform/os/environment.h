// Reading environment variables through a function the caller passes in, so folder lookups can be
// tested with a made-up environment instead of changing the process's own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

// The value of one variable; empty when it is unset or set to "".
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
Environment SystemEnvironment();

}  // namespace kelvaro
