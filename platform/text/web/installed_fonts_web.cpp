// The web build's installed fonts: the page has no fontconfig and no system fonts, so the families it
// can draw are packed with it, as files named after the family (without its spaces) in the font folder of
// the page's file system: "/fonts/NotoSansCJKJP-Regular.otf" and "-Bold.otf" (the bold one may be missing).
#include <algorithm>
#include <system_error>

#include "platform/text/installed_fonts.h"

namespace kelvaro::text {
namespace {

std::optional<std::filesystem::path> PackedFace(const std::string& family, const char* style) {
    std::string name = family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const std::filesystem::path file = std::filesystem::path("/fonts") / (name + "-" + style + ".otf");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace

InstalledFamily FindInstalledFamily(const std::string& family) {
    return InstalledFamily{PackedFace(family, "Regular"), PackedFace(family, "Bold")};
}

}  // namespace kelvaro::text
