// A .zip archive read in memory with libzip: its entry list and the contents of one entry at a time.
// Nothing is extracted to disk. Opening checks the entry count and the summed uncompressed size
// against the limits; reading an entry stops at its declared size, so a lying header cannot make it
// grow without bound.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vrm/load_error.h"
#include "platform/vrm/load_limits.h"

struct zip;

namespace kelvaro::vrm {

class ZipArchive {
public:
    static LoadResult<std::unique_ptr<ZipArchive>> Open(std::vector<std::uint8_t> bytes,
                                                        const LoadLimits& limits);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // File entries (folders left out), by their names in the archive.
    std::vector<std::string> EntryNames() const;
    bool Contains(const std::string& name) const { return entries_.count(name) != 0; }
    // The uncompressed contents of one entry; OverLimit above maxBytes, ParseError for damaged data.
    LoadResult<std::vector<std::uint8_t>> Read(const std::string& name, std::uint64_t maxBytes) const;

private:
    struct Entry {
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    ZipArchive() = default;

    std::vector<std::uint8_t> bytes_;  // the archive; libzip reads from it in place
    ::zip* archive_ = nullptr;
    std::map<std::string, Entry> entries_;
};

}  // namespace kelvaro::vrm
