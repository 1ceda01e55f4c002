// The import as the application runs it, for tests: parse a file, read its VRM data (1.0 or 0.x), build
// the avatar as VRM, or as plain glTF when the file is neither.
#pragma once

#include <string>

#include "platform/engine/scene.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/load_error.h"
#include "platform/vrm/load_limits.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro::vrm::testing {

struct Imported {
    LoadResult<LoadedAvatar> avatar = LoadError{LoadErrorCode::ParseError, "not imported"};
    bool asVrm = false;
};

Imported ImportParsed(Scene& scene, const ParsedModelPtr& parsed);
Imported ImportFile(Scene& scene, const std::string& path, const LoadLimits& limits = {});

// The error's code and message, for test failure output.
std::string Describe(const LoadError& error);

}  // namespace kelvaro::vrm::testing
