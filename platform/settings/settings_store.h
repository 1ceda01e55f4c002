// The persistent key-value store of the application's settings: strings and integers under text keys,
// kept in one SQLite file (normally in the private data folder).
//
// A key holds either a string or an integer; setting it as one kind replaces the other. Reading a missing
// key, or a key of the other kind, gives the caller's default. Reads never fail loudly: a read error is
// logged as a warning and gives the default. Writes and Save return a SettingsStatus.
//
// When data reaches the disk: every Set and DeleteKey is committed at once, so it survives a crash of
// the application; Save also moves the committed changes into the main file and syncs it, so after Save
// they survive a power cut as well.
//
// A file that is not a database, fails SQLite's integrity check, or holds a settings table of another
// shape is moved aside (renamed with a timestamp, never deleted), a warning is logged and a fresh, empty
// store starts in its place. A store file in a folder that cannot be written (or itself read-only) opens
// for reading: reads work, and every write and Save fails saying that changes cannot be saved.
//
// Not thread-safe: the store belongs to the main thread. A write while another connection holds the
// file's write lock fails with an error instead of waiting.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/settings/settings_error.h"

namespace kelvaro {

class SettingsConnection;

// The store's file in the application's data folder.
inline constexpr std::string_view kSettingsFileName = "settings.sqlite";

class SettingsStore {
public:
    // Largest entry (key and value together), in bytes. Larger writes fail; a larger stored value reads as
    // missing. It bounds what a damaged or foreign file can make the store allocate.
    static constexpr int kMaxEntryBytes = 16 * 1024 * 1024;

    // A closed store: reads give the defaults, writes fail.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(SettingsStore&& other) noexcept;
    SettingsStore& operator=(SettingsStore&& other) noexcept;

    // Opens the store in `file`, creating it if missing; closes any store opened before. Fails when the
    // file cannot be opened or created (the store then stays closed).
    SettingsStatus Open(const std::filesystem::path& file);
    bool IsOpen() const;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;

    SettingsStatus SetString(std::string_view key, std::string_view value);
    SettingsStatus SetInt(std::string_view key, int value);
    // Removing a key that is not there succeeds.
    SettingsStatus DeleteKey(std::string_view key);

    // Makes every change so far durable against a power cut.
    SettingsStatus Save();

private:
    std::unique_ptr<SettingsConnection> connection_;
};

}  // namespace kelvaro
