// The web's photo album: a picture added to it is downloaded under its file name, which the phone's
// browser keeps with the user's downloads (or offers to save). The album's name is not used: a page
// cannot choose where downloads go. Web builds only, with web_os.js linked.
#pragma once

#include <filesystem>
#include <string>

#include "platform/os/photo_album.h"

namespace kelvaro {

class DownloadAlbum final : public PhotoAlbum {
public:
    // True once the download was handed to the browser; false when the file cannot be read or
    // the browser refused the download (logged).
    Task<bool> Add(const std::string& albumName, const std::filesystem::path& file) override;
};

}  // namespace kelvaro
