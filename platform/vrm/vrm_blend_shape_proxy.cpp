#include "platform/vrm/vrm_blend_shape_proxy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/ascii_case.h"

namespace kelvaro::vrm {
namespace {

// VRM 1.0 presets and the VRM 0.x presets they stand for; "surprised" has none and keeps its name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kPresetsOfVrm1{{
    {"happy", "joy"},
    {"angry", "angry"},
    {"sad", "sorrow"},
    {"relaxed", "fun"},
    {"surprised", "surprised"},
    {"aa", "a"},
    {"ih", "i"},
    {"ou", "u"},
    {"ee", "e"},
    {"oh", "o"},
    {"blink", "blink"},
    {"blinkleft", "blink_l"},
    {"blinkright", "blink_r"},
    {"lookup", "lookup"},
    {"lookdown", "lookdown"},
    {"lookleft", "lookleft"},
    {"lookright", "lookright"},
    {"neutral", "neutral"},
}};

ExpressionOverride OverrideFrom(const std::string& value, const std::string& expression,
                                WarningTally& warnings) {
    if (value == "block") return ExpressionOverride::Block;
    if (value == "blend") return ExpressionOverride::Blend;
    if (value != "none") {
        warnings.Add("unknown override", "VRM expression \"" + expression + "\" has the unknown override \"" +
                                             value + "\"; none is used");
    }
    return ExpressionOverride::None;
}

ExpressionOverride OverrideOf(const VrmBlendShapeProxy::Group& group, OverriddenPart part) {
    switch (part) {
        case OverriddenPart::Blink:
            return group.vrm1.overrideBlink;
        case OverriddenPart::LookAt:
            return group.vrm1.overrideLookAt;
        case OverriddenPart::Mouth:
            return group.vrm1.overrideMouth;
    }
    return ExpressionOverride::None;
}

// The texture property of a "NAME_ST" vector, or empty.
std::string TextureOfST(const std::string& property) {
    if (property.size() <= 3 || property.compare(property.size() - 3, 3, "_ST") != 0) return {};
    return property.substr(0, property.size() - 3);
}

float LinearToGamma(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// VRM 1.0's colour bind types, as the material properties they move.
std::string PropertyOfColorBind(const std::string& type) {
    if (type == "color") return "_Color";
    if (type == "emissionColor") return "_EmissionColor";
    if (type == "shadeColor") return "_ShadeColor";
    if (type == "rimColor") return "_RimColor";
    if (type == "outlineColor") return "_OutlineColor";
    return {};
}

bool Affects(const VrmBlendShapeProxy::Group& group) {
    return group.vrm1.overrideBlink != ExpressionOverride::None ||
           group.vrm1.overrideLookAt != ExpressionOverride::None ||
           group.vrm1.overrideMouth != ExpressionOverride::None;
}

}  // namespace

std::optional<OverriddenPart> PartOfPreset(std::string_view presetName) {
    const std::string preset = AsciiLower(presetName);
    if (preset == "blink" || preset == "blink_l" || preset == "blink_r") return OverriddenPart::Blink;
    if (preset == "lookup" || preset == "lookdown" || preset == "lookleft" || preset == "lookright")
        return OverriddenPart::LookAt;
    if (preset == "a" || preset == "i" || preset == "u" || preset == "e" || preset == "o")
        return OverriddenPart::Mouth;
    return std::nullopt;
}

glm::vec4 GetMaterialVector(const render::Material& material, const std::string& property,
                            const glm::vec4& fallback) {
    const auto transform = material.uvTransforms.find(TextureOfST(property));
    if (transform == material.uvTransforms.end()) return material.GetColor(property, fallback);
    // glTF's V runs from the top, VRM 0.x's offset from the bottom.
    const render::UvTransform& uv = transform->second;
    return {uv.offset.x, 1.0f - uv.scale.y - uv.offset.y, uv.scale.x, uv.scale.y};
}

void SetMaterialVector(render::Material& material, const std::string& property, const glm::vec4& value) {
    const auto transform = material.uvTransforms.find(TextureOfST(property));
    if (transform == material.uvTransforms.end()) {
        material.SetColor(property, value);
        return;
    }
    render::UvTransform& uv = transform->second;
    uv.scale = {value.z, value.w};
    uv.offset = {value.x, 1.0f - value.w - value.y};
}

int VrmBlendShapeProxy::FindGroup(std::string_view key) const {
    const std::string wanted = AsciiLower(key);
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        const std::string id = group.presetName == "unknown" ? AsciiLower(group.name) : group.presetName;
        if (id == wanted || (!group.vrm1.alias.empty() && group.vrm1.alias == wanted))
            return static_cast<int>(i);
    }
    return -1;
}

float VrmBlendShapeProxy::OverrideFactor(OverriddenPart part, size_t except) const {
    float factor = 1.0f;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i == except) continue;
        const float value = groups[i].value;
        switch (OverrideOf(groups[i], part)) {
            case ExpressionOverride::Block:
                if (value > 0.0f) factor = 0.0f;
                break;
            case ExpressionOverride::Blend:
                factor *= 1.0f - value;
                break;
            case ExpressionOverride::None:
                break;
        }
    }
    return factor;
}

float VrmBlendShapeProxy::EffectiveValue(size_t index) const {
    const Group& group = groups[index];
    float value = group.value;
    if (const std::optional<OverriddenPart> part = PartOfPreset(group.presetName))
        value *= OverrideFactor(*part, index);
    return value;
}

void VrmBlendShapeProxy::ApplyGroup(size_t index) {
    const Group& group = groups[index];
    const float value = EffectiveValue(index);
    for (const ShapeBind& bind : group.binds) {
        if (bind.renderer) bind.renderer->SetBlendShapeWeight(bind.index, value * bind.weight);
    }
    for (const MaterialBind& bind : group.materialValues) {
        SetMaterialVector(*bind.material, bind.property, glm::mix(bind.baseValue, bind.targetValue, value));
    }
}

void VrmBlendShapeProxy::SetValue(std::string_view key, float value) {
    const int found = FindGroup(key);
    if (found < 0) return;
    const size_t index = static_cast<size_t>(found);
    value = std::clamp(value, 0.0f, 1.0f);
    groups[index].value = groups[index].isBinary ? std::round(value) : value;
    if (Affects(groups[index])) {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (i != index && PartOfPreset(groups[i].presetName)) ApplyGroup(i);
        }
    }
    // Last, so that what it binds shows it: the expression set last decides.
    ApplyGroup(index);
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
            group.materialValues.push_back(
                {*material, value.propertyName,
                 GetMaterialVector(**material, value.propertyName, value.targetValue), value.targetValue});
        }
        proxy.groups.push_back(std::move(group));
    }
    return &proxy;
}

VrmBlendShapeProxy* AttachBlendShapeProxy(const AvatarParts& parts,
                                          const std::vector<Vrm1Expression>& expressions) {
    if (expressions.empty()) return nullptr;
    VrmBlendShapeProxy& proxy = parts.root->AddComponent<VrmBlendShapeProxy>();
    WarningTally warnings;
    auto materialAt = [&](int index) -> render::MaterialPtr {
        return index >= 0 && static_cast<size_t>(index) < parts.materials.size()
                   ? parts.materials[static_cast<size_t>(index)]
                   : nullptr;
    };
    for (const Vrm1Expression& source : expressions) {
        VrmBlendShapeProxy::Group group;
        group.name = source.name;
        group.presetName = "unknown";
        if (source.preset) {
            const std::string lower = AsciiLower(source.name);
            for (const auto& [vrm1, vrm0] : kPresetsOfVrm1) {
                if (vrm1 == lower) group.presetName = std::string(vrm0);
            }
            if (group.presetName == "unknown") {
                warnings.Add("unknown preset", "VRM expression preset \"" + source.name +
                                                   "\" is unknown; it is kept as a custom expression");
            } else {
                group.vrm1.alias = lower;
            }
        }
        group.isBinary = source.isBinary;
        group.vrm1.overrideBlink = OverrideFrom(source.overrideBlink, source.name, warnings);
        group.vrm1.overrideLookAt = OverrideFrom(source.overrideLookAt, source.name, warnings);
        group.vrm1.overrideMouth = OverrideFrom(source.overrideMouth, source.name, warnings);
        for (const Vrm1MorphTargetBind& bind : source.morphTargetBinds) {
            auto* renderer = bind.node >= 0 && static_cast<size_t>(bind.node) < parts.nodeRenderers.size()
                                 ? dynamic_cast<render::SkinnedMeshRenderer*>(
                                       parts.nodeRenderers[static_cast<size_t>(bind.node)].Get())
                                 : nullptr;
            if (renderer == nullptr || bind.index < 0 || bind.index >= renderer->blendShapeCount()) {
                warnings.Add("missing morph target", "VRM expression \"" + source.name +
                                                         "\" binds a morph target that does not exist");
                continue;
            }
            group.binds.push_back(
                {Ref<render::SkinnedMeshRenderer>(renderer), bind.index, bind.weight * 100.0f});
        }
        for (const Vrm1MaterialColorBind& bind : source.materialColorBinds) {
            const render::MaterialPtr material = materialAt(bind.material);
            const std::string property = PropertyOfColorBind(bind.type);
            if (material == nullptr || property.empty()) {
                warnings.Add("unusable colour bind", "VRM expression \"" + source.name +
                                                         "\" has a colour bind of no known material or type");
                continue;
            }
            // The file's colours are linear; the materials keep theirs in gamma space.
            const glm::vec4 target(LinearToGamma(bind.targetValue.r), LinearToGamma(bind.targetValue.g),
                                   LinearToGamma(bind.targetValue.b), bind.targetValue.a);
            group.materialValues.push_back(
                {material, property, GetMaterialVector(*material, property, target), target});
        }
        for (const Vrm1TextureTransformBind& bind : source.textureTransformBinds) {
            const render::MaterialPtr material = materialAt(bind.material);
            if (material == nullptr) {
                warnings.Add("unusable texture bind",
                             "VRM expression \"" + source.name + "\" moves the texture of no known material");
                continue;
            }
            // In VRM 0.x's form: offset with V from the bottom, then scale.
            const glm::vec4 target(bind.offset.x, 1.0f - bind.scale.y - bind.offset.y, bind.scale.x,
                                   bind.scale.y);
            group.materialValues.push_back(
                {material, "_MainTex_ST", GetMaterialVector(*material, "_MainTex_ST", glm::vec4(0, 0, 1, 1)),
                 target});
        }
        proxy.groups.push_back(std::move(group));
    }
    return &proxy;
}

}  // namespace kelvaro::vrm
