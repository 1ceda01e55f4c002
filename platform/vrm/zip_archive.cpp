#include "platform/vrm/zip_archive.h"

#include <zip.h>

namespace kelvaro::vrm {
namespace {

// Pass null when libzip has no error to explain the failure; the message then ends after the
// description.
LoadError ZipError(std::string what, zip_error_t* error) {
    std::string message = "not a readable zip archive: " + what;
    if (error != nullptr) message += std::string(": ") + zip_error_strerror(error);
    return {LoadErrorCode::ParseError, message};
}

}  // namespace

LoadResult<std::unique_ptr<ZipArchive>> ZipArchive::Open(std::vector<std::uint8_t> bytes,
                                                         const LoadLimits& limits) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    // Moved in before the source is created, because the source keeps a pointer to this buffer.
    // The 0 passed below tells libzip not to free it.
    archive->bytes_ = std::move(bytes);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &error);
    if (source == nullptr) {
        // The message is built before zip_error_fini, which releases the text it is made from.
        LoadError failure = ZipError("cannot read the buffer", &error);
        zip_error_fini(&error);
        return failure;
    }
    archive->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive->archive_ == nullptr) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and it must not be freed here.
        zip_source_free(source);
        LoadError failure = ZipError("cannot open", &error);
        zip_error_fini(&error);
        return failure;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive->archive_, 0);
    // From here on an early return destroys the unique_ptr, whose destructor closes the archive.
    if (count < 0) return ZipError("no entry list", nullptr);
    if (static_cast<std::uint64_t>(count) > limits.maxZipEntries) {
        return LoadError{LoadErrorCode::OverLimit, "zip archive holds " + std::to_string(count) +
                                                       " entries, above the limit of " +
                                                       std::to_string(limits.maxZipEntries)};
    }
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks which fields it filled in, so name and size are used only when both bits
        // are set.
        if (zip_stat_index(archive->archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE)) {
            return ZipError("entry " + std::to_string(i) + " has no name or size", nullptr);
        }
        const std::string name = stat.name;
        if (name.empty() || name.back() == '/') continue;  // a folder
        total += stat.size;
        // The single size is tested as well because the sum can wrap: with a limit of 100 and a
        // total of 60, an entry of 2^64 − 10 bytes brings the total to 50, which the second test
        // alone would accept.
        if (stat.size > limits.maxZipUncompressedBytes || total > limits.maxZipUncompressedBytes) {
            return LoadError{LoadErrorCode::OverLimit, "zip archive unpacks to more than the limit of " +
                                                           std::to_string(limits.maxZipUncompressedBytes) +
                                                           " bytes"};
        }
        // The index counts folders too, so it is the archive's own number and not a position in
        // this map. A repeated name replaces the earlier entry.
        archive->entries_[name] = Entry{static_cast<std::uint64_t>(i), stat.size};
    }
    return archive;
}

ZipArchive::~ZipArchive() {
    // Closes without writing anything back. It runs before bytes_ is destroyed, so the buffer is
    // still there.
    if (archive_ != nullptr) zip_discard(archive_);
}

// The names come out sorted, as the map keeps them, not in archive order.
std::vector<std::string> ZipArchive::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

LoadResult<std::vector<std::uint8_t>> ZipArchive::Read(const std::string& name,
                                                       std::uint64_t maxBytes) const {
    const auto found = entries_.find(name);
    if (found == entries_.end())
        return LoadError{LoadErrorCode::FileMissing, "no entry " + ShownUri(name) + " in the zip archive"};
    const Entry& entry = found->second;
    if (entry.size > maxBytes) {
        return LoadError{LoadErrorCode::OverLimit,
                         "zip entry " + name + " holds " + std::to_string(entry.size) +
                             " bytes, above the limit of " + std::to_string(maxBytes)};
    }
    zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
    if (file == nullptr) return ZipError("cannot open entry " + name, zip_get_error(archive_));

    std::vector<std::uint8_t> contents(static_cast<size_t>(entry.size));
    std::uint64_t done = 0;
    while (done < entry.size) {
        const zip_int64_t got = zip_fread(file, contents.data() + done, entry.size - done);
        if (got <= 0) break;
        done += static_cast<std::uint64_t>(got);
    }
    // Reading once more must give a clean end: more bytes mean the header lies about the size, an
    // error means the checksum at the end does not match.
    std::uint8_t extra = 0;
    const zip_int64_t after = done == entry.size ? zip_fread(file, &extra, 1) : -1;
    const int closeResult = zip_fclose(file);
    if (after != 0 || closeResult != 0) {
        return LoadError{LoadErrorCode::ParseError,
                         "zip entry " + name + " is damaged (its size or checksum is wrong)"};
    }
    return contents;
}

}  // namespace kelvaro::vrm
