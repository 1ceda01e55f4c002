// Writes a zip archive from entries held in memory, for tests of the loaders that read archives.
// Entries are stored as given: no check of their names, so tests can make archives with odd ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro::testing {

using ZipEntries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

// Writes (or replaces) the archive at `path` with these entries (name, contents), in order; throws
// std::runtime_error when it cannot be written.
void WriteZip(const std::filesystem::path& path, const ZipEntries& entries);

}  // namespace kelvaro::testing
