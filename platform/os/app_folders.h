// The application's folders on disk: the private data folder (settings, pictures, analytics) and the
// user's pictures folder (where the photo album lives). Each is created when it is asked for.
//
// Data folder, the first that applies: the folder given to SetDataFolder; $KELVARO_DATA_DIR;
// $XDG_DATA_HOME/kelvaro; $HOME/.local/share/kelvaro.
// Config folder (the user's own settings files, such as the Hub's credential.json): the folder given to
// SetConfigFolder; $XDG_CONFIG_HOME/kelvaro; $HOME/.config/kelvaro.
// Pictures folder: the folder given to SetPicturesFolder; $XDG_PICTURES_DIR; XDG_PICTURES_DIR in
// user-dirs.dirs under $XDG_CONFIG_HOME (or $HOME/.config); $HOME/Pictures.
// A variable counts only when it holds an absolute path (the XDG base-directory rule, applied to all).
// The environment is read through the Environment given, never changed.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/result.h"
#include "platform/os/environment.h"

namespace kelvaro {

// Why there is no folder, in one line.
struct FolderError {
    std::string message;
};

using FolderResult = Result<std::filesystem::path, FolderError>;

class AppFolders {
public:
    explicit AppFolders(Environment environment = SystemEnvironment());

    // Fixes a folder regardless of the environment (tests, scenario runs); an empty path clears it.
    void SetDataFolder(std::filesystem::path folder);
    void SetPicturesFolder(std::filesystem::path folder);
    void SetConfigFolder(std::filesystem::path folder);

    FolderResult DataFolder() const;
    FolderResult PicturesFolder() const;
    FolderResult ConfigFolder() const;

private:
    Environment environment_;
    std::filesystem::path dataFolder_;
    std::filesystem::path picturesFolder_;
    std::filesystem::path configFolder_;
};

}  // namespace kelvaro
