#include "platform/os/environment.h"

#include <cstdlib>

namespace kelvaro {

Environment SystemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
}

}  // namespace kelvaro
