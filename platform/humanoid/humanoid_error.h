// Errors of the humanoid module: a stable code and a one-line message, and a value-or-error result.
// Bad data (an avatar that is not a usable humanoid, a clip file that cannot be read) comes back as an
// error value; nothing here throws.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/result.h"

namespace kelvaro {

enum class HumanoidErrorCode {
    // Avatar description
    BadNodeTree,        // a node's parent is not an earlier node
    BadNodePlacement,   // a placement that is not finite, or a scale that is not uniform and positive
    BadBoneAssignment,  // a bone names no node, or two bones share one node
    MissingBone,        // a required bone is absent
    BoneOutOfPlace,     // a bone does not hang below the bone it must hang below
    NotATPose,          // bones of zero length, or a rest pose the muscle frames cannot be built from
    // Clip files
    ClipTooLarge,
    ClipSyntax,    // not JSON
    ClipFormat,    // JSON, but not a clip of a version we read
    ClipBadCurve,  // an unknown channel, keys out of order, values that are not finite
    // Binding to the scene
    BadBinding,  // a bone object that is missing or not below the avatar root
};

struct HumanoidError {
    HumanoidErrorCode code;
    std::string message;
};

template <class T>
using HumanoidResult = Result<T, HumanoidError>;

}  // namespace kelvaro
