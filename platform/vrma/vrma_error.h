// Errors of VRM Animation files: a code for callers and tests, and one line for people that names the
// file and says what is wrong with it ("pose.vrma: the JSON chunk is not valid JSON").
#pragma once

#include <string>

#include "platform/engine/result.h"

namespace kelvaro::vrma {

enum class VrmaErrorCode {
    CannotOpen,    // missing, unreadable or unwritable file
    TooLarge,      // over the size or count limits
    NotGlb,        // the binary glTF container does not hold together
    BadJson,       // the JSON chunk is not JSON, or nests too deep
    NotAnimation,  // no VRMC_vrm_animation extension, or one of a version we do not read
    BadHumanoid,   // unknown bone names, bad node indices, missing required bones
    BadNodes,      // a node tree that is not a tree, or placements we cannot use
    BadAnimation,  // no animation, or channels, samplers, accessors or buffers that do not fit
};

struct VrmaError {
    VrmaErrorCode code;
    std::string message;
};

template <class T>
using VrmaResult = Result<T, VrmaError>;

}  // namespace kelvaro::vrma
