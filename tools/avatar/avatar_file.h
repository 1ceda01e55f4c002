// Builds an avatar and writes it to a file.
#pragma once

#include <string>

#include "platform/engine/job_pool.h"
#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

// Empty on success, else a one-line reason (invalid options, encoding or writing failed).
std::string WriteAvatarFile(JobPool& jobs, const std::string& path, const AvatarOptions& options);

}  // namespace kelvaro::avatar
