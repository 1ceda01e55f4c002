// Size and count limits that the avatar loader enforces on outside files. Going over one is a
// LoadErrorCode::OverLimit error that names the limit, never a crash or an unbounded allocation.
//
// The defaults leave room for the largest avatars VRoid Studio exports (tens of megabytes, thousands of
// nodes, 4096² textures); tests and the fuzz target pass smaller ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelvaro::vrm {

struct LoadLimits {
    std::uint64_t maxFileBytes = 512ull << 20;    // the model file (.vrm, .glb, .gltf or .zip) itself
    std::uint64_t maxBufferBytes = 512ull << 20;  // one buffer, or one file read beside the model
    // Files beside the model (buffers, images) for one load, summed; a file named twice counts twice, though
    // buffers naming one file share one read of it.
    std::uint64_t maxTotalBufferBytes = 1ull << 30;
    int maxImageDimension = 8192;               // width and height of one decoded image
    std::uint64_t maxTotalPixels = 128u << 20;  // decoded texture pixels of one load (4 bytes each)
    std::size_t maxNodes = 65536;
    std::size_t maxNodeDepth = 256;  // levels of the node hierarchy (avatars use about 30)
    std::size_t maxMeshes = 4096;
    std::size_t maxVertices = 16u << 20;             // summed over every mesh that is built
    std::size_t maxMorphTargetVertices = 16u << 20;  // morph targets × vertices, summed over the meshes
    std::size_t maxIndices = 64u << 20;              // triangle indices, summed over every primitive
    std::size_t maxTextures = 1024;                  // glTF textures, and glTF images
    std::size_t maxZipEntries = 4096;
    std::uint64_t maxZipUncompressedBytes = 1ull << 30;  // all entries of a .zip together
};

}  // namespace kelvaro::vrm
