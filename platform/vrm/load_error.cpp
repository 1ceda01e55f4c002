/*
 * Gives each error code a short fixed phrase; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "platform/vrm/load_error.h"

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
    }
    // Covers values outside the enumeration. Without a default label, compilers can warn when a
    // new code lacks a case.
    return "?";
}

}  // namespace kelvaro::vrm
