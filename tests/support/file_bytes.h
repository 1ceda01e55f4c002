// The whole contents of a file, as bytes. Meant for test input and output, which is small.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kelvaro::testing {

// Throws std::runtime_error when the file cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

}  // namespace kelvaro::testing
