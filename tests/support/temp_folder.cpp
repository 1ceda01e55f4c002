/*
 * Makes a uniquely named folder when the object is built, writes files below it, and deletes the
 * whole tree when the object dies. Both Write overloads end in the one taking bytes, so text and
 * binary content follow the same path.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace kelvaro::testing {

TempFolder::TempFolder() {
    // mkdtemp picks a name no other test, process or earlier run holds.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // folder name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) std::fprintf(stderr, "cannot remove %s: %s\n", path_.c_str(), error.message().c_str());
}

std::filesystem::path TempFolder::Write(const std::string& relativePath,
                                        std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed and turns the write into a no-op, so this one check
    // covers both steps.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::filesystem::path TempFolder::Write(const std::string& relativePath, std::string_view text) const {
    return Write(relativePath, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kelvaro::testing
