#include "platform/vrm/sibling_files.h"

#include <system_error>

#include "platform/vrm/read_file.h"

namespace kelvaro::vrm {

LoadResult<std::vector<std::uint8_t>> NoSiblingFiles::Read(const std::string& relativePath,
                                                           std::uint64_t) const {
    return LoadError{LoadErrorCode::FileMissing,
                     "no file " + ShownUri(relativePath) + " beside a model given in memory"};
}

FolderFiles::FolderFiles(std::filesystem::path folder) {
    std::error_code ec;
    // Resolve compares canonical paths with this folder, so it must be canonical too, or files
    // reached through a linked folder would seem to lie outside.
    folder_ = std::filesystem::weakly_canonical(folder.empty() ? std::filesystem::path(".") : folder, ec);
    if (ec) folder_ = std::move(folder);
}

std::filesystem::path FolderFiles::Resolve(const std::string& relativePath) const {
    std::error_code ec;
    // Follows links in the part of the path that exists and accepts a missing rest, so an absent
    // file still resolves and Read can report it as FileMissing.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder_ / relativePath, ec);
    if (ec) return {};
    // For the folder /a/m, /a/m/t.png becomes "t.png" and passes, while /a/m2/t.png becomes
    // "../m2/t.png" and is refused; a plain text prefix test would accept both.
    const std::filesystem::path inside = resolved.lexically_relative(folder_);
    if (inside.empty() || *inside.begin() == "..") return {};
    return resolved;
}

// A file reached through a link out of the folder exists, so that reading it is refused as outside.
bool FolderFiles::Exists(const std::string& relativePath) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_ / relativePath, ec);
}

LoadResult<std::vector<std::uint8_t>> FolderFiles::Read(const std::string& relativePath,
                                                        std::uint64_t maxBytes) const {
    const std::filesystem::path resolved = Resolve(relativePath);
    if (resolved.empty()) {
        return LoadError{LoadErrorCode::RefusedUri, "refused URI \"" + ShownUri(relativePath) +
                                                        "\": it leads outside the model's folder"};
    }
    return ReadWholeFile(resolved, maxBytes);
}

ZipFolderFiles::ZipFolderFiles(std::shared_ptr<const ZipArchive> archive, std::string folder)
    : archive_(std::move(archive)), folder_(std::move(folder)) {}

std::string ZipFolderFiles::EntryName(const std::string& relativePath) const {
    return folder_.empty() ? relativePath : folder_ + "/" + relativePath;
}

bool ZipFolderFiles::Exists(const std::string& relativePath) const {
    return archive_->Contains(EntryName(relativePath));
}

LoadResult<std::vector<std::uint8_t>> ZipFolderFiles::Read(const std::string& relativePath,
                                                           std::uint64_t maxBytes) const {
    return archive_->Read(EntryName(relativePath), maxBytes);
}

}  // namespace kelvaro::vrm
