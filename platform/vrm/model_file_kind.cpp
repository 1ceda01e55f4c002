/*
 * Classifies a path by the text from the last dot of its final component, without opening the
 * file.
 */
#include "platform/vrm/model_file_kind.h"

#include <string>

#include "platform/vrm/ascii_case.h"

namespace kelvaro::vrm {

std::optional<ModelFileKind> ModelFileKindFromPath(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    // Cutting the folders off first keeps a dot in a folder name from counting:
    // "models.vrm/avatar" has no extension here.
    const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string extension = AsciiLower(fileName.substr(dot));
    if (extension == ".vrm") return ModelFileKind::Vrm;
    if (extension == ".glb") return ModelFileKind::Glb;
    if (extension == ".gltf") return ModelFileKind::Gltf;
    if (extension == ".zip") return ModelFileKind::Zip;
    return std::nullopt;
}

}  // namespace kelvaro::vrm
