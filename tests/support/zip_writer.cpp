/*
 * Opens an archive, registers one entry per pair, and lets zip_close do the actual writing. libzip
 * reads the buffers only at that point and the 0 leaves their memory with the caller, so `entries`
 * must stay unchanged until the close.
 */
#include "tests/support/zip_writer.h"

#include <zip.h>

#include <stdexcept>

namespace kelvaro::testing {

void WriteZip(const std::filesystem::path& path, const ZipEntries& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // libzip takes over the source only when the add succeeds, so it is freed here first.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to " + path.string());
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace kelvaro::testing
