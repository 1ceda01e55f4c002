// Whole-file reads and writes for the client's own files (stored sign-in, cache entries and index):
// a write goes to a temporary file readable only by the user, is synced and renamed over the old one, so
// a crash leaves either the old or the new file; a read refuses files above a size limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace kelvaro::hub {

std::optional<std::vector<std::uint8_t>> ReadPrivateFile(const std::filesystem::path& file,
                                                         std::uintmax_t maxBytes);
// Makes the folder (user-only) when missing. False when any step fails; no temporary file is left.
bool WritePrivateFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace kelvaro::hub
