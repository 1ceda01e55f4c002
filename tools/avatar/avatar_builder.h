// Assembles the avatar for a set of options: skeleton, body, face with its blend shapes, hair with
// spring bones, painted textures, toon materials and the VRM data, laid out as VRoid exports are
// (root children "Root", "Face", "Body", "Hairs" with the hair meshes, "secondary").
#pragma once

#include "platform/engine/job_pool.h"
#include "tools/avatar/avatar_document.h"
#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

// The options must have passed ValidateOptions; the pool paints the textures and the face's blend shapes.
AvatarDocument BuildAvatar(JobPool& jobs, const AvatarOptions& options);

}  // namespace kelvaro::avatar
