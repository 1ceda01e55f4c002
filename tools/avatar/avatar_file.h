// Builds an avatar and writes it to a file.
#pragma once

#include <string>

#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

// Empty on success, else a one-line reason (invalid options, encoding or writing failed).
std::string WriteAvatarFile(const std::string& path, const AvatarOptions& options);

}  // namespace kelvaro::avatar
