// The arguments of `kelvaro-avatar write OUT.vrm [options]`, parsed into avatar options. Parsing only:
// nothing is built or written here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

struct WriteCommand {
    std::string outputPath;
    AvatarOptions options;
    std::string error;  // empty when the arguments are usable
};

// `arguments` are those after "write".
WriteCommand ParseWriteArguments(std::span<const std::string_view> arguments);

// The usage text for `write`.
std::string WriteUsage();

}  // namespace kelvaro::avatar
