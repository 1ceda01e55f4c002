// The kinds of avatar file the loader reads, recognised by the path's extension (compared in lower
// case, so "Avatar.VRM" is a VRM file).
#pragma once

#include <optional>
#include <string_view>

namespace kelvaro::vrm {

enum class ModelFileKind {
    Vrm,   // ".vrm": a binary glTF carrying VRM data
    Glb,   // ".glb": binary glTF
    Gltf,  // ".gltf": JSON glTF, buffers and images in data: URIs or in files beside it
    Zip,   // ".zip": an archive holding one .gltf or .glb with its files, read in memory
};

// The kind named by the path's extension, or nothing for any other extension.
std::optional<ModelFileKind> ModelFileKindFromPath(std::string_view path);

}  // namespace kelvaro::vrm
