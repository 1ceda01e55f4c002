#include "platform/vrm/sibling_path.h"

#include <cctype>
#include <vector>

namespace kelvaro::vrm {
namespace {

LoadError Refused(std::string_view uri, std::string_view why) {
    return {LoadErrorCode::RefusedUri, "refused URI \"" + ShownUri(uri) + "\": " + std::string(why)};
}

// "http:", "file:", "C:" — a letter, then letters, digits, '+', '-' or '.', then ':' before any '/'.
bool HasScheme(std::string_view uri) {
    const size_t colon = uri.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // The cast matters: isalpha is undefined for the negative values a plain char can hold.
    if (!std::isalpha(static_cast<unsigned char>(uri[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = uri[i];
        // "C:/a.png" has a scheme, but "tex/a:b.png" does not, as '/' is not allowed before the
        // colon.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

LoadResult<std::string> SiblingPathFromUri(std::string_view uri) {
    if (uri.empty()) return Refused(uri, "empty");
    if (uri.find('\0') != std::string_view::npos) return Refused(uri, "contains a NUL character");
    if (HasScheme(uri))
        return Refused(uri, "only files beside the model may be named, not a scheme or drive");
    if (uri.front() == '/' || uri.front() == '\\') return Refused(uri, "absolute path");

    std::vector<std::string_view> segments;
    size_t start = 0;
    // The last segment sets start to size + 1, which ends the loop. ".\tex//a.png" splits into
    // ".", "tex", "" and "a.png" and comes out as "tex/a.png".
    while (start <= uri.size()) {
        size_t end = uri.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = uri.size();
        const std::string_view segment = uri.substr(start, end - start);
        // Refused even where the path would come back inside, as in "tex/../a.png".
        if (segment == "..") return Refused(uri, "\"..\" leaves the model's folder");
        if (!segment.empty() && segment != ".") segments.push_back(segment);
        start = end + 1;
    }
    if (segments.empty()) return Refused(uri, "names no file");

    std::string path;
    for (const std::string_view segment : segments) {
        if (!path.empty()) path += '/';
        path += segment;
    }
    return path;
}

}  // namespace kelvaro::vrm
