// Keeping a damaged settings file for inspection instead of deleting it.
//
// The file is renamed to "<file>.damaged-<UTC time yyyyMMddHHmmss>" (with "-2", "-3", ... when that name
// is taken), together with the side files SQLite keeps beside it ("-wal", "-shm", "-journal"), so that
// a stale journal is never replayed into the fresh store that replaces it.
#pragma once

#include <filesystem>

#include "platform/settings/settings_error.h"

namespace kelvaro {

// A name beside `file` for its damaged copy that no existing file uses.
std::filesystem::path FreeDamagedFileName(const std::filesystem::path& file);

// Renames `from` and its side files to `to` (side files keep their suffixes).
SettingsStatus MoveStoreFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kelvaro
