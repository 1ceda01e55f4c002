#include "platform/vrm/load_error.h"

#include <algorithm>
#include <cstdio>

namespace kelvaro::vrm {

std::string_view LoadErrorCodeName(LoadErrorCode code) {
    switch (code) {
        case LoadErrorCode::FileMissing:
            return "file missing";
        case LoadErrorCode::Unreadable:
            return "unreadable";
        case LoadErrorCode::UnsupportedFileType:
            return "unsupported file type";
        case LoadErrorCode::ParseError:
            return "parse error";
        case LoadErrorCode::RefusedUri:
            return "refused URI";
        case LoadErrorCode::OverLimit:
            return "over a limit";
        case LoadErrorCode::NotVrm0:
            return "not VRM 0.x";
        case LoadErrorCode::NotVrm:
            return "not VRM";
        case LoadErrorCode::UnsupportedExtension:
            return "unsupported extension";
    }
    return "?";
}

std::string ShownText(std::string_view text, size_t maxChars) {
    // The cut never splits a UTF-8 sequence.
    size_t end = std::min(text.size(), maxChars);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    std::string shown;
    for (size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (end < text.size()) shown += "...";
    return shown;
}

LoadError NotEnoughMemory() {
    return {LoadErrorCode::OverLimit, "not enough memory to load the model"};
}

}  // namespace kelvaro::vrm
