#include "platform/vrm/gltf_extensions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvaro::vrm {
namespace {

// VRM: the VRM 0.x data (vrm0_reader); the VRMC ones: VRM 1.0 (vrm1_reader). KHR_mesh_quantization:
// integer and normalised vertex attributes, which the accessor reader converts to float. The material
// ones: material_builder.
constexpr std::array<std::string_view, 9> kReadExtensions = {"VRM",
                                                             "VRMC_vrm",
                                                             "VRMC_springBone",
                                                             "VRMC_node_constraint",
                                                             "VRMC_materials_mtoon",
                                                             "KHR_mesh_quantization",
                                                             "KHR_materials_unlit",
                                                             "KHR_materials_emissive_strength",
                                                             "KHR_texture_transform"};

bool IsRead(const std::string& name) {
    return std::find(kReadExtensions.begin(), kReadExtensions.end(), name) != kReadExtensions.end();
}

}  // namespace

std::vector<std::string> UnsupportedExtensions(const std::vector<std::string>& used) {
    std::vector<std::string> unsupported;
    for (const std::string& name : used) {
        if (!IsRead(name)) unsupported.push_back(name);
    }
    return unsupported;
}

std::string NamedExtensions(const std::vector<std::string>& names) {
    std::string list = names.size() == 1 ? "the glTF extension " : "the glTF extensions ";
    for (size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : ", ") + ShownUri(names[i]);
    return list;
}

LoadResult<void> CheckRequiredExtensions(const std::vector<std::string>& required) {
    const std::vector<std::string> unsupported = UnsupportedExtensions(required);
    if (unsupported.empty()) return {};
    return LoadError{
        LoadErrorCode::UnsupportedExtension,
        "the file requires " + NamedExtensions(unsupported) + ", which the loader does not support"};
}

}  // namespace kelvaro::vrm
