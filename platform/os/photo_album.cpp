#include "platform/os/photo_album.h"

#include <system_error>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

Task<bool> Answered(bool result) {
    TaskSource<bool> source;
    Task<bool> task = source.task();
    source.SetResult(result);
    return task;
}

// The album name must stay one folder inside the pictures folder.
bool IsPlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::filesystem::path FreeNameIn(const std::filesystem::path& folder, const std::filesystem::path& name) {
    std::error_code error;
    std::filesystem::path candidate = folder / name;
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
         ++number) {
        candidate =
            folder / (name.stem().string() + "-" + std::to_string(number) + name.extension().string());
    }
    return candidate;
}

Task<bool> PicturesFolderAlbum::Add(const std::string& albumName, const std::filesystem::path& file) {
    if (!IsPlainFolderName(albumName)) {
        LogError("Photo album: '" + albumName + "' is not a folder name");
        return Answered(false);
    }
    const FolderResult pictures = folders_.PicturesFolder();
    if (!pictures) {
        LogError("Photo album: " + pictures.error().message);
        return Answered(false);
    }
    const std::filesystem::path album = pictures.value() / albumName;
    std::error_code error;
    std::filesystem::create_directories(album, error);
    if (error) {
        LogError("Photo album: cannot create '" + album.string() + "': " + error.message());
        return Answered(false);
    }
    const std::filesystem::path target = FreeNameIn(album, file.filename());
    // skip_existing: a file that appeared meanwhile is never replaced.
    if (!std::filesystem::copy_file(file, target, std::filesystem::copy_options::skip_existing, error) ||
        error) {
        LogError("Photo album: cannot copy '" + file.string() + "' to '" + target.string() +
                 "': " + (error ? error.message() : "the name was taken meanwhile"));
        return Answered(false);
    }
    return Answered(true);
}

}  // namespace kelvaro
