// A JSON summary of what the loader builds from an avatar file: the object tree with names, meshes with
// their blend-shape names, materials with shader and outline width, humanoid bones found, meta, gaze with
// its curve mappers, and spring-bone groups. It loads the file the way the application does (VRM 1.0 or
// 0.x, else plain glTF) into a scene of its own; "vrm0" says whether it was VRM 0.x.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/job_pool.h"

namespace kelvaro::inspect {

struct Inspection {
    nlohmann::json summary;  // valid when error is empty
    std::string error;       // the load error, "CODE: message"
};

Inspection InspectAvatarFile(JobPool& jobs, const std::string& path);

}  // namespace kelvaro::inspect
