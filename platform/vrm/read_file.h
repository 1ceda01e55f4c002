// Reads a whole file from disk into memory, refusing files above a size limit before reading them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

// FileMissing when nothing is there, Unreadable for a folder or a read failure, OverLimit when the
// file holds more than maxBytes.
LoadResult<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                    std::uint64_t maxBytes);

}  // namespace kelvaro::vrm
