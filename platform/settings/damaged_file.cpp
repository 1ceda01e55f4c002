#include "platform/settings/damaged_file.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>

namespace kelvaro {
namespace {

constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

bool IsTaken(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// A rename overwrites an existing target, so the copy's name must be free for the file and its side files.
bool IsFree(const std::filesystem::path& name) {
    if (IsTaken(name)) return false;
    for (const char* suffix : kSideFileSuffixes) {
        if (IsTaken(WithSuffix(name, suffix))) return false;
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &utc);
    return text.data();
}

SettingsStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        return SettingsError{"cannot rename '" + from.string() + "' to '" + to.string() +
                             "': " + error.message()};
    return {};
}

}  // namespace

std::filesystem::path FreeDamagedFileName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    std::filesystem::path name(base);
    for (int copy = 2; !IsFree(name); ++copy) name = base + "-" + std::to_string(copy);
    return name;
}

SettingsStatus MoveStoreFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Side files first: if one cannot move, the main file stays, and the store is not reopened over it.
    for (const char* suffix : kSideFileSuffixes) {
        const std::filesystem::path side = WithSuffix(from, suffix);
        if (!IsTaken(side)) continue;
        KELVARO_TRY_VOID(Rename(side, WithSuffix(to, suffix)));
    }
    return Rename(from, to);
}

}  // namespace kelvaro
