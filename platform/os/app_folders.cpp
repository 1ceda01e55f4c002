#include "platform/os/app_folders.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/os/user_dirs.h"

namespace kelvaro {
namespace {

constexpr const char* kAppFolderName = "kelvaro";
// user-dirs.dirs holds a dozen short lines; reading no more than this bounds a stray huge file.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

std::optional<std::filesystem::path> AbsoluteVariable(const Environment& environment,
                                                      const std::string& name) {
    const std::optional<std::string> value = environment(name);
    if (!value || !std::filesystem::path(*value).is_absolute()) return std::nullopt;
    return std::filesystem::path(*value);
}

// A missing file gives an empty string, since nothing is read; the pictures lookup then falls
// through to its default.
std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::string text(limit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit makes read() fail, but gcount() still tells how many bytes
    // arrived; the unused zeros are cut off here.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

FolderResult Created(const std::filesystem::path& folder, const std::string& role) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code ignored;
    if (!error && !std::filesystem::is_directory(folder, ignored)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error)
        return FolderError{"cannot create the " + role + " '" + folder.string() + "': " + error.message()};
    return folder;
}

FolderResult NotFound(const std::string& role, const std::string& variables) {
    return FolderError{"cannot find the " + role + ": none of " + variables + " holds an absolute path"};
}

}  // namespace

AppFolders::AppFolders(Environment environment) : environment_(std::move(environment)) {}

void AppFolders::SetDataFolder(std::filesystem::path folder) {
    dataFolder_ = std::move(folder);
}

void AppFolders::SetPicturesFolder(std::filesystem::path folder) {
    picturesFolder_ = std::move(folder);
}

void AppFolders::SetConfigFolder(std::filesystem::path folder) {
    configFolder_ = std::move(folder);
}

FolderResult AppFolders::ConfigFolder() const {
    const std::string role = "config folder";
    if (!configFolder_.empty()) return Created(configFolder_, role);
    if (auto configHome = AbsoluteVariable(environment_, "XDG_CONFIG_HOME"))
        return Created(*configHome / kAppFolderName, role);
    const auto home = AbsoluteVariable(environment_, "HOME");
    if (!home) return NotFound(role, "XDG_CONFIG_HOME and HOME");
    return Created(*home / ".config" / kAppFolderName, role);
}

FolderResult AppFolders::DataFolder() const {
    const std::string role = "data folder";
    if (!dataFolder_.empty()) return Created(dataFolder_, role);
    if (auto folder = AbsoluteVariable(environment_, "KELVARO_DATA_DIR")) return Created(*folder, role);
    if (auto dataHome = AbsoluteVariable(environment_, "XDG_DATA_HOME"))
        return Created(*dataHome / kAppFolderName, role);
    const auto home = AbsoluteVariable(environment_, "HOME");
    if (!home) return NotFound(role, "KELVARO_DATA_DIR, XDG_DATA_HOME and HOME");
    return Created(*home / ".local" / "share" / kAppFolderName, role);
}

FolderResult AppFolders::PicturesFolder() const {
    const std::string role = "pictures folder";
    if (!picturesFolder_.empty()) return Created(picturesFolder_, role);
    if (auto folder = AbsoluteVariable(environment_, "XDG_PICTURES_DIR")) return Created(*folder, role);
    const auto home = AbsoluteVariable(environment_, "HOME");
    if (!home) return NotFound(role, "XDG_PICTURES_DIR and HOME");
    const std::filesystem::path configHome =
        AbsoluteVariable(environment_, "XDG_CONFIG_HOME").value_or(*home / ".config");
    const std::string userDirs = ReadStart(configHome / "user-dirs.dirs", kMaxUserDirsBytes);
    if (auto folder = FindUserDir(userDirs, "XDG_PICTURES_DIR", *home)) return Created(*folder, role);
    return Created(*home / "Pictures", role);
}

}  // namespace kelvaro
