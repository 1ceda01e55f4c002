// The `kelvaro-avatar write --large` avatar, written once per run into the temporary folder under `name`,
// for the benchmarks that load it. Answers its path, or "" (reported) when it cannot be written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/engine/job_pool.h"
#include "tools/avatar/avatar_file.h"

namespace kelvaro::bench {

inline std::string WriteLargeAvatarFile(const std::string& name) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    JobPool jobs;
    avatar::AvatarOptions options;
    options.large = true;
    if (const std::string error = avatar::WriteAvatarFile(jobs, file.string(), options); !error.empty()) {
        std::fprintf(stderr, "cannot write the large avatar: %s\n", error.c_str());
        return std::string();
    }
    return file.string();
}

}  // namespace kelvaro::bench
