// A value, or the one-line reason why the main scene (or something it needs at start) could not be made:
// a pose file that does not read, a built-in avatar that does not load, a scenario that does not parse.
// Nothing in the scene's set-up throws.
#pragma once

#include <string>

#include "platform/engine/result.h"

namespace kelvaro {

struct SceneError {
    std::string message;
};

template <class T>
using SceneResult = Result<T, SceneError>;

}  // namespace kelvaro
