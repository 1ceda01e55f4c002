// The operating system's photo album: a picture file handed to it is added to a named album, and the
// commit answers later with whether that worked.
//
// On the desktop the album is a folder under the user's pictures folder (AppFolders::PicturesFolder),
// named after the album. A copy never replaces a picture already there: when the name is taken, "-2",
// "-3" … go before the extension. The source file is left where it is.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/task.h"
#include "platform/os/app_folders.h"

namespace kelvaro {

class PhotoAlbum {
public:
    virtual ~PhotoAlbum() = default;
    // Adds a copy of `file` to the album; the task's result is false when it could not (logged).
    virtual Task<bool> Add(const std::string& albumName, const std::filesystem::path& file) = 0;
};

// The desktop's album: a folder of the pictures folder. The folders must outlive it.
class PicturesFolderAlbum final : public PhotoAlbum {
public:
    explicit PicturesFolderAlbum(const AppFolders& folders) : folders_(folders) {}
    Task<bool> Add(const std::string& albumName, const std::filesystem::path& file) override;

private:
    const AppFolders& folders_;
};

// The first of "name.ext", "name-2.ext", "name-3.ext" … that does not exist in `folder`.
std::filesystem::path FreeNameIn(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace kelvaro
