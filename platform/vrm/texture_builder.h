// Makes one render texture per glTF texture from its decoded image and its sampler's wrap and filter
// modes. A texture whose image is missing or did not decode is null: materials go without it.
// Textures start as colour (sRGB) data; the material builder marks the ones used only as data.
#pragma once

#include <tiny_gltf.h>

#include <optional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/vrm/image_decoder.h"

namespace kelvaro::vrm {

// Takes the pixels out of `images` (by glTF image index).
std::vector<render::TexturePtr> BuildTextures(const tinygltf::Model& gltf,
                                              std::vector<std::optional<DecodedImage>>& images);

}  // namespace kelvaro::vrm
