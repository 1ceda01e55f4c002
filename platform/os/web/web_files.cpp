#include "platform/os/web/web_files.h"

#include <fstream>
#include <iterator>

namespace kelvaro {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

const char* MediaTypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png" || extension == ".PNG") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace kelvaro
