// Finds the installed font files of a font family through fontconfig, by the family's exact name.
//
// Only files are found here; which face of a collection (.ttc) to use is picked when the file is
// opened (font_library.h). A family that is not installed gives no files: fontconfig's usual
// substitution of a similar family is not wanted, since the interface needs this family's glyphs.
// The web build has no fontconfig: it finds the families packed with the page (web/installed_fonts_web.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvaro::text {

struct InstalledFamily {
    std::optional<std::filesystem::path> regular;  // the face nearest to normal weight, below semi-bold
    std::optional<std::filesystem::path> bold;     // the face nearest to bold, semi-bold or heavier
};

InstalledFamily FindInstalledFamily(const std::string& family);

}  // namespace kelvaro::text
