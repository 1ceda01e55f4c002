// The files beside a model that its buffer and image URIs may name: a folder on disk (for a .gltf or
// .glb file), the model's folder inside a zip archive held in memory, or none (a model given as bytes).
// Paths are the checked relative paths of SiblingPathFromUri; a file that resolves outside the folder
// (through a symbolic link) exists, but reading it is refused as outside the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/vrm/load_error.h"
#include "platform/vrm/zip_archive.h"

namespace kelvaro::vrm {

class SiblingFiles {
public:
    virtual ~SiblingFiles() = default;
    virtual bool Exists(const std::string& relativePath) const = 0;
    virtual LoadResult<std::vector<std::uint8_t>> Read(const std::string& relativePath,
                                                       std::uint64_t maxBytes) const = 0;
};

class NoSiblingFiles final : public SiblingFiles {
public:
    bool Exists(const std::string&) const override { return false; }
    LoadResult<std::vector<std::uint8_t>> Read(const std::string& relativePath, std::uint64_t) const override;
};

class FolderFiles final : public SiblingFiles {
public:
    explicit FolderFiles(std::filesystem::path folder);
    bool Exists(const std::string& relativePath) const override;
    LoadResult<std::vector<std::uint8_t>> Read(const std::string& relativePath,
                                               std::uint64_t maxBytes) const override;

private:
    // The file's path when it lies inside the folder, or an empty path.
    std::filesystem::path Resolve(const std::string& relativePath) const;

    std::filesystem::path folder_;  // canonical
};

// The files of one folder inside a zip archive ("" for its top level, otherwise "models/avatar").
class ZipFolderFiles final : public SiblingFiles {
public:
    ZipFolderFiles(std::shared_ptr<const ZipArchive> archive, std::string folder);
    bool Exists(const std::string& relativePath) const override;
    LoadResult<std::vector<std::uint8_t>> Read(const std::string& relativePath,
                                               std::uint64_t maxBytes) const override;

private:
    std::string EntryName(const std::string& relativePath) const;

    std::shared_ptr<const ZipArchive> archive_;
    std::string folder_;
};

}  // namespace kelvaro::vrm
