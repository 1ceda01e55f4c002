// Which buffer and image URIs an avatar file may use: data: URIs (decoded by the parser itself) and
// relative paths to files beside the model, in its folder or below it. Everything else is refused:
// a ".." segment, an absolute path, a drive letter, any scheme (http:, file:, ...).
#pragma once

#include <string>
#include <string_view>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

// The relative path a (percent-decoded) URI names, with "." segments and repeated separators removed
// and '\' read as '/'; a RefusedUri error when it may name something outside the model's folder.
LoadResult<std::string> SiblingPathFromUri(std::string_view uri);

}  // namespace kelvaro::vrm
