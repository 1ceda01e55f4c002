// Finding one folder in the text of the desktop's "user-dirs.dirs" file (xdg-user-dirs).
//
// Its lines read NAME="$HOME/Folder" or NAME="/absolute/folder"; '#' starts a comment, and a backslash
// takes the next character literally. Any other form of value (another variable, a relative path, a
// missing quote) is ignored, as xdg-user-dirs does. When a name appears twice the last valid line wins.
// The file is not a shell script here: nothing in it is run or expanded beyond a leading $HOME.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvaro {

// The folder the text names for `name` (e.g. "XDG_PICTURES_DIR"), with $HOME replaced by `home`.
std::optional<std::filesystem::path> FindUserDir(std::string_view fileText, std::string_view name,
                                                 const std::filesystem::path& home);

}  // namespace kelvaro
