// Avatar files for the shell tests, written by the avatar tool's library into one temporary folder for
// the whole test program (removed at exit). Each file is written once, on first use.
#pragma once

#include <string>

#include "tools/avatar/avatar_options.h"

namespace kelvaro::testing {

// The folder the files are written to.
const std::string& AvatarFolder();
// An avatar with these options, written as `fileName` (the content is always a binary glTF).
const std::string& AvatarFile(const std::string& fileName, const avatar::AvatarOptions& options = {});
// The default VRoid-like VRM avatar, "avatar.vrm".
const std::string& VrmAvatarFile();
// The same avatar without VRM data (a plain glTF, no humanoid), "plain.glb".
const std::string& PlainAvatarFile();
// A copy of a written file under another name (the same avatar with another extension).
std::string CopyAs(const std::string& path, const std::string& fileName);
// The default avatar with one flag of its options set (&avatar::AvatarOptions::noThumbnail).
avatar::AvatarOptions OptionsWith(bool avatar::AvatarOptions::*flag);
// A plain glTF avatar (no VRM data) as the only entry of a zip archive.
const std::string& ZippedPlainAvatarFile();
// A file holding `text`.
std::string TextFile(const std::string& fileName, const std::string& text);

}  // namespace kelvaro::testing
