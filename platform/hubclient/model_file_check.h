// The check a downloaded model's bytes pass before they are used or cached: a binary glTF 2.0 file
// whose header length is the number of bytes received and whose chunks (a JSON chunk first) fill it
// exactly. It catches truncated and padded downloads and answers that are not model files (an error page).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kelvaro::hub {

// Empty when the bytes pass, else why not.
std::string CheckModelFile(std::span<const std::uint8_t> bytes);

}  // namespace kelvaro::hub
