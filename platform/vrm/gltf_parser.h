// Parses an avatar file into its import form (ParsedModel): ".vrm" and ".glb" as binary glTF,
// ".gltf" as JSON glTF with its buffers and images in data: URIs or in files beside it, ".zip" as an
// archive in memory holding exactly one .gltf or .glb with its files.
//
// Images are not decoded here (the importer decodes them in parallel). The limits are checked while
// parsing; URIs are checked by SiblingPathFromUri before any file is opened. Every failure is a
// LoadError; the parser never reads outside the model's folder and never throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vrm/load_error.h"
#include "platform/vrm/load_limits.h"
#include "platform/vrm/model_file_kind.h"
#include "platform/vrm/parsed_model.h"

namespace kelvaro::vrm {

using ParsedModelPtr = std::shared_ptr<const ParsedModel>;

LoadResult<ParsedModelPtr> ParseModelFile(const std::string& path, const LoadLimits& limits = {});

// A model held in memory (a download, a fuzz input). A .gltf given this way can use data: URIs only.
LoadResult<ParsedModelPtr> ParseModelBytes(std::vector<std::uint8_t> bytes, ModelFileKind kind,
                                           const LoadLimits& limits = {});

}  // namespace kelvaro::vrm
