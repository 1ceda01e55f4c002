#include "platform/vrm/vrm_blend_shape_proxy.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/ascii_case.h"

namespace kelvaro::vrm {

int VrmBlendShapeProxy::FindGroup(std::string_view key) const {
    const std::string wanted = AsciiLower(key);
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        const std::string id = group.presetName == "unknown" ? AsciiLower(group.name) : group.presetName;
        if (id == wanted) return static_cast<int>(i);
    }
    return -1;
}

void VrmBlendShapeProxy::SetValue(std::string_view key, float value) {
    const int found = FindGroup(key);
    if (found < 0) return;
    Group& group = groups[static_cast<size_t>(found)];
    value = std::clamp(value, 0.0f, 1.0f);
    if (group.isBinary) value = std::round(value);
    group.value = value;
    for (const ShapeBind& bind : group.binds) {
        if (bind.renderer) bind.renderer->SetBlendShapeWeight(bind.index, value * bind.weight);
    }
    for (const MaterialBind& bind : group.materialValues) {
        bind.material->SetColor(bind.property, glm::mix(bind.baseValue, bind.targetValue, value));
    }
}

float VrmBlendShapeProxy::GetValue(std::string_view key) const {
    const int found = FindGroup(key);
    return found < 0 ? 0.0f : groups[static_cast<size_t>(found)].value;
}

VrmBlendShapeProxy* AttachBlendShapeProxy(const AvatarParts& parts, const tinygltf::Model& gltf,
                                          const Vrm0BlendShapeMaster& master) {
    if (master.blendShapeGroups.empty()) return nullptr;
    VrmBlendShapeProxy& proxy = parts.root->AddComponent<VrmBlendShapeProxy>();
    WarningTally warnings;
    for (const Vrm0BlendShapeGroup& source : master.blendShapeGroups) {
        VrmBlendShapeProxy::Group group;
        group.name = source.name;
        group.presetName = AsciiLower(source.presetName.empty() ? "unknown" : source.presetName);
        group.isBinary = source.isBinary;
        for (const Vrm0BlendShapeBind& bind : source.binds) {
            if (bind.mesh < 0) {
                warnings.Add("bind without mesh",
                             "VRM blend shape group \"" + source.name + "\" has a bind that names no mesh");
                continue;
            }
            // A bind names a mesh: every node that draws that mesh takes part.
            for (size_t n = 0; n < gltf.nodes.size() && n < parts.nodeRenderers.size(); ++n) {
                if (gltf.nodes[n].mesh != bind.mesh) continue;
                auto* renderer = dynamic_cast<render::SkinnedMeshRenderer*>(parts.nodeRenderers[n].Get());
                if (renderer == nullptr || bind.index < 0 || bind.index >= renderer->blendShapeCount()) {
                    warnings.Add("missing morph target", "VRM blend shape group \"" + source.name +
                                                             "\" binds a morph target that does not exist");
                    continue;
                }
                group.binds.push_back({Ref<render::SkinnedMeshRenderer>(renderer), bind.index, bind.weight});
            }
        }
        for (const Vrm0MaterialValue& value : source.materialValues) {
            const auto material =
                std::find_if(parts.materials.begin(), parts.materials.end(),
                             [&](const render::MaterialPtr& m) { return m->name == value.materialName; });
            if (material == parts.materials.end()) {
                warnings.Add("missing material", "VRM blend shape group \"" + source.name +
                                                     "\" names a material that does not exist");
                continue;
            }
            group.materialValues.push_back({*material, value.propertyName,
                                            (*material)->GetColor(value.propertyName, value.targetValue),
                                            value.targetValue});
        }
        proxy.groups.push_back(std::move(group));
    }
    return &proxy;
}

}  // namespace kelvaro::vrm
