// Errors of the avatar loader: a stable code and a one-line message, and a value-or-error result.
//
// Every failure of parsing or building an avatar file comes back as one of these values; nothing in the
// loader throws to its caller. Bad optional items (an image that does not decode, an unknown material
// property) are not errors: they are skipped and logged as warnings.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/result.h"

namespace kelvaro::vrm {

enum class LoadErrorCode {
    FileMissing,           // no file at the path
    Unreadable,            // the file exists but cannot be read
    UnsupportedFileType,   // the path does not end in .vrm, .glb, .gltf or .zip
    ParseError,            // not a valid glTF / GLB / zip, or data that contradicts itself
    RefusedUri,            // a buffer or image URI that names something other than a file beside the model
    OverLimit,             // a size or count above the loader's limits
    NotVrm0,               // valid glTF, but without VRM 0.x data (a VRM 1.0 file, a plain glTF)
    NotVrm,                // valid glTF, but without the VRM data asked for (1.0, or either version)
    UnsupportedExtension,  // the file requires a glTF extension the loader does not read
};

std::string_view LoadErrorCodeName(LoadErrorCode code);

struct LoadError {
    LoadErrorCode code;
    std::string message;
};

// Outside text (a URI, a library's message) fit for a one-line message: control characters such as NUL
// or a line break shown as "\x00", and cut to maxChars with "..." after it.
std::string ShownText(std::string_view text, size_t maxChars);
inline std::string ShownUri(std::string_view uri) {
    return ShownText(uri, 80);
}
inline std::string ShortLine(std::string_view text) {
    return ShownText(text, 200);
}

// What a load that ran out of memory reports, at its top level.
LoadError NotEnoughMemory();

template <class T>
using LoadResult = Result<T, LoadError>;

}  // namespace kelvaro::vrm
