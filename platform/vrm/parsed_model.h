// The import form of an avatar file: the parsed glTF document as tinygltf gives it, but for its buffers,
// which the loader reads itself (gltf_buffers.h; tinygltf's are left empty), with the encoded bytes of its
// images (not yet decoded). Made by ParseModelFile / ParseModelBytes; read by ReadVrm
// (ReadVrm0, ReadVrm1) and by the importer, which may build from the same parsed data twice (as VRM, then
// as plain glTF). Holds no scene objects.
#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/vrm/load_limits.h"
#include "platform/vrm/model_file_kind.h"

namespace kelvaro::vrm {

struct ParsedModel {
    std::string sourcePath;  // empty for a model given as bytes
    ModelFileKind kind = ModelFileKind::Glb;
    tinygltf::Model gltf;
    // The bytes of each glTF buffer, by buffer index; buffers naming one source read the same bytes.
    std::vector<std::span<const std::uint8_t>> buffers;
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> bufferStore;  // what `buffers` read
    // Encoded bytes of the images given by URI (data: or a file beside the model), by image index;
    // images in a buffer view are read from their buffer. Empty where the image could not be read.
    std::vector<std::vector<std::uint8_t>> uriImageBytes;
    LoadLimits limits;
};

// The encoded bytes of one image (PNG, JPEG, ...), or an empty span when it has none.
std::span<const std::uint8_t> EncodedImageBytes(const ParsedModel& model, size_t imageIndex);

}  // namespace kelvaro::vrm
