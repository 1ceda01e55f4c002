// The web's way of handing a file to the user: its bytes read from the program's file system (the data
// folder in the page's storage) and given to the page (web_os.js). Web builds only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kelvaro {

// The file's bytes; none when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

// The media type browsers give a file of this name (".png" image/png, ".jpg" image/jpeg, else
// application/octet-stream).
const char* MediaTypeOf(const std::filesystem::path& file);

}  // namespace kelvaro
