// Writes an assembled avatar as a binary glTF 2.0 file: the skeleton's nodes first (translations
// only), then the scene's mesh and group nodes, one skin over all bones, meshes with morph targets
// (names in extras.targetNames on the mesh and on each primitive), materials, PNG textures, and the
// VRM extension (VRM 0.x, or VRM 1.0's for a document turned for it) unless the document has none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/avatar/avatar_document.h"

namespace kelvaro::avatar {

struct GlbResult {
    std::vector<std::uint8_t> bytes;  // empty on failure
    std::string error;
};

GlbResult WriteAvatarGlb(const AvatarDocument& document);

}  // namespace kelvaro::avatar
