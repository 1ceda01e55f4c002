/*
 * Loads a file in steps that each rule out one kind of failure: status, size, opening and reading.
 * The buffer is allocated after the size has passed the limit, so an oversized file costs no
 * memory.
 */
#include "platform/vrm/read_file.h"

#include <fstream>
#include <string>
#include <system_error>

namespace kelvaro::vrm {

LoadResult<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                    std::uint64_t maxBytes) {
    const std::string shown = path.string();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing path can set the error code as well and would then be
    // reported as Unreadable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return LoadError{LoadErrorCode::FileMissing, "no file at " + shown};
    }
    if (ec || !std::filesystem::is_regular_file(status)) {
        return LoadError{LoadErrorCode::Unreadable, shown + " is not a readable file"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return LoadError{LoadErrorCode::Unreadable, "cannot read the size of " + shown + ": " + ec.message()};
    if (size > maxBytes) {
        return LoadError{LoadErrorCode::OverLimit, shown + " holds " + std::to_string(size) +
                                                       " bytes, above the limit of " +
                                                       std::to_string(maxBytes)};
    }

    std::ifstream in(path, std::ios::binary);
    if (!in) return LoadError{LoadErrorCode::Unreadable, "cannot open " + shown};
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that became shorter after its size was taken; bytes appended since then are
    // not read. An empty file passes with 0 == 0 and gives an empty vector.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return LoadError{LoadErrorCode::Unreadable, "reading " + shown + " stopped early"};
    }
    return bytes;
}

}  // namespace kelvaro::vrm
