// A fresh, empty folder under the system's temporary folder, with a unique name, removed with everything
// in it when the object goes away. Files are written into it by a path relative to it.
// Nothing is kept for looking at after a failing test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::testing {

class TempFolder {
public:
    // Throws std::runtime_error when the folder cannot be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the file (making the folders on its way) and gives its full path; throws
    // std::runtime_error when it cannot be written.
    std::filesystem::path Write(const std::string& relativePath, std::span<const std::uint8_t> bytes) const;
    std::filesystem::path Write(const std::string& relativePath, std::string_view text) const;

private:
    std::filesystem::path path_;
};

}  // namespace kelvaro::testing
