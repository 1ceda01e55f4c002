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
    FileMissing,          // no file at the path
    Unreadable,           // the file exists but cannot be read
    UnsupportedFileType,  // the path does not end in .vrm, .glb, .gltf or .zip
    ParseError,           // not a valid glTF / GLB / zip, or data that contradicts itself
    RefusedUri,           // a buffer or image URI that names something other than a file beside the model
    OverLimit,            // a size or count above the loader's limits
    NotVrm0,              // valid glTF, but without VRM 0.x data (a VRM 1.0 file, a plain glTF)
};

std::string_view LoadErrorCodeName(LoadErrorCode code);

struct LoadError {
    LoadErrorCode code;
    std::string message;
};

template <class T>
using LoadResult = Result<T, LoadError>;

}  // namespace kelvaro::vrm
