#include "tools/avatar/vrm1_extension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "tools/avatar/face_expressions.h"
#include "tools/avatar/face_layout.h"

namespace kelvaro::avatar {
namespace {

nlohmann::json Vector(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

float GammaToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

nlohmann::json LinearRgb(const Color& c) {
    return {GammaToLinear(c.r), GammaToLinear(c.g), GammaToLinear(c.b)};
}

// VRM 1.0 renames the thumb bones; the others keep their VRM 0.x names.
std::string Vrm1BoneName(const std::string& vrm0) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kThumbs{{
        {"leftThumbProximal", "leftThumbMetacarpal"},
        {"leftThumbIntermediate", "leftThumbProximal"},
        {"leftThumbDistal", "leftThumbDistal"},
        {"rightThumbProximal", "rightThumbMetacarpal"},
        {"rightThumbIntermediate", "rightThumbProximal"},
        {"rightThumbDistal", "rightThumbDistal"},
    }};
    for (const auto& [from, to] : kThumbs) {
        if (from == vrm0) return std::string(to);
    }
    return vrm0;
}

// VRM 1.0's preset for a VRM 0.x one ("unknown" groups become 1.0 presets by their name when 1.0 has one).
std::string Vrm1Preset(const ExpressionPreset& preset) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kPresets{{
        {"neutral", "neutral"},
        {"a", "aa"},
        {"i", "ih"},
        {"u", "ou"},
        {"e", "ee"},
        {"o", "oh"},
        {"blink", "blink"},
        {"joy", "happy"},
        {"angry", "angry"},
        {"sorrow", "sad"},
        {"fun", "relaxed"},
        {"lookup", "lookUp"},
        {"lookdown", "lookDown"},
        {"lookleft", "lookLeft"},
        {"lookright", "lookRight"},
        {"blink_l", "blinkLeft"},
        {"blink_r", "blinkRight"},
        {"surprised", "surprised"},
    }};
    std::string key = preset.presetName == "unknown" ? preset.groupName : preset.presetName;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [vrm0, vrm1] : kPresets) {
        if (vrm0 == key) return std::string(vrm1);
    }
    return {};
}

nlohmann::json Meta(const AvatarDocument& document) {
    nlohmann::json meta = {{"name", document.vrm.title},
                           {"version", "1.0"},
                           {"authors", {document.vrm.author}},
                           {"licenseUrl", "https://vrm.dev/licenses/1.0/"},
                           {"avatarPermission", "everyone"},
                           {"allowExcessivelyViolentUsage", false},
                           {"allowExcessivelySexualUsage", false},
                           {"commercialUsage", "corporation"},
                           {"allowPoliticalOrReligiousUsage", false},
                           {"allowAntisocialOrHateUsage", false},
                           {"creditNotation", "unnecessary"},
                           {"allowRedistribution", true},
                           {"modification", "allowModificationRedistribution"}};
    // Each texture has its own image, at the same index.
    if (document.thumbnailTexture >= 0) meta["thumbnailImage"] = document.thumbnailTexture;
    return meta;
}

nlohmann::json Humanoid(const Skeleton& skeleton) {
    nlohmann::json bones = nlohmann::json::object();
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        const std::string& bone = skeleton[static_cast<int>(i)].humanBone;
        if (!bone.empty()) bones[Vrm1BoneName(bone)] = {{"node", i}};
    }
    return {{"humanBones", bones}};
}

nlohmann::json LookAt(const AvatarDocument& document) {
    const Skeleton& skeleton = document.skeleton;
    const int head = skeleton.FindHuman("head");
    // The eyes' point relative to the head, in front of it (+Z).
    const glm::vec3 eyes = glm::vec3(0.0f, face::kEyeHeight, 0.07f) - skeleton[head].position;
    auto range = [](float input, float output) {
        return nlohmann::json{{"inputMaxValue", input}, {"outputScale", output}};
    };
    return {{"offsetFromHeadBone", Vector(eyes)},
            {"type", "bone"},
            {"rangeMapHorizontalInner", range(90.0f, 8.0f)},
            {"rangeMapHorizontalOuter", range(90.0f, 12.0f)},
            {"rangeMapVerticalDown", range(90.0f, 10.0f)},
            {"rangeMapVerticalUp", range(90.0f, 10.0f)}};
}

nlohmann::json Expressions(const AvatarDocument& document, const nlohmann::json& nodes) {
    const Mesh* face = document.vrm.faceMesh >= 0 ? &document.meshes[document.vrm.faceMesh] : nullptr;
    int faceNode = -1;
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].value("mesh", -1) == document.vrm.faceMesh && face != nullptr)
            faceNode = static_cast<int>(n);
    }
    nlohmann::json preset = nlohmann::json::object();
    nlohmann::json custom = nlohmann::json::object();
    for (const ExpressionPreset& entry : ExpressionPresets()) {
        nlohmann::json binds = nlohmann::json::array();
        if (face != nullptr && faceNode >= 0 && !entry.shape.empty()) {
            const std::string name = document.vrm.blendShapePrefix + entry.shape;
            for (size_t i = 0; i < face->morphNames.size(); ++i) {
                if (face->morphNames[i] == name)
                    binds.push_back({{"node", faceNode}, {"index", i}, {"weight", 1.0}});
            }
        }
        const nlohmann::json expression = {{"morphTargetBinds", binds}, {"isBinary", entry.isBinary}};
        const std::string name = Vrm1Preset(entry);
        if (name.empty()) {
            custom[entry.groupName] = expression;
        } else {
            preset[name] = expression;
        }
    }
    nlohmann::json expressions = {{"preset", preset}};
    if (!custom.empty()) expressions["custom"] = custom;
    return expressions;
}

nlohmann::json SpringBone(const AvatarDocument& document) {
    const Skeleton& skeleton = document.skeleton;
    nlohmann::json colliders = nlohmann::json::array();
    nlohmann::json colliderGroups = nlohmann::json::array();
    for (const ColliderGroup& group : document.vrm.colliders) {
        nlohmann::json members = nlohmann::json::array();
        for (const SphereCollider& sphere : group.spheres) {
            members.push_back(colliders.size());
            colliders.push_back(
                {{"node", group.bone},
                 {"shape", {{"sphere", {{"offset", Vector(sphere.offset)}, {"radius", sphere.radius}}}}}});
        }
        colliderGroups.push_back({{"colliders", members}});
    }
    std::vector<int> firstChild(skeleton.Size(), -1);
    for (size_t i = skeleton.Size(); i-- > 0;) {
        const int parent = skeleton[static_cast<int>(i)].parent;
        if (parent >= 0) firstChild[static_cast<size_t>(parent)] = static_cast<int>(i);
    }
    nlohmann::json springs = nlohmann::json::array();
    for (const SpringGroup& group : document.vrm.springs) {
        for (const int root : group.rootBones) {
            nlohmann::json joints = nlohmann::json::array();
            for (int bone = root; bone >= 0; bone = firstChild[static_cast<size_t>(bone)]) {
                joints.push_back({{"node", bone},
                                  {"hitRadius", group.hitRadius},
                                  {"stiffness", group.stiffness},
                                  {"gravityPower", group.gravityPower},
                                  {"gravityDir", {0.0, -1.0, 0.0}},
                                  {"dragForce", group.dragForce}});
            }
            springs.push_back({{"name", group.comment + " " + skeleton[root].name},
                               {"joints", joints},
                               {"colliderGroups", group.colliderGroups}});
        }
    }
    return {{"specVersion", "1.0"},
            {"colliders", colliders},
            {"colliderGroups", colliderGroups},
            {"springs", springs}};
}

// MToon 0.x's shading shift and toony in MToon 1.0's form.
std::pair<float, float> Vrm1ShiftAndToony(const ToonMaterial& m) {
    const float toony = m.shadeToony + (1.0f - m.shadeToony) * (0.5f + 0.5f * m.shadeShift);
    return {-m.shadeShift - (1.0f - toony), toony};
}

nlohmann::json MToon(const ToonMaterial& m) {
    const auto [shift, toony] = Vrm1ShiftAndToony(m);
    nlohmann::json mtoon = {
        {"specVersion", "1.0"},
        {"transparentWithZWrite", false},
        {"renderQueueOffsetNumber",
         m.alpha == AlphaMode::Transparent ? std::clamp(m.renderQueueOffset - 9, -9, 0) : 0},
        {"shadeColorFactor", LinearRgb(m.shadeColor)},
        {"shadingShiftFactor", shift},
        {"shadingToonyFactor", toony},
        {"giEqualizationFactor", 0.9},
        {"parametricRimColorFactor", {0.0, 0.0, 0.0}},
        {"parametricRimFresnelPowerFactor", 1.0},
        {"parametricRimLiftFactor", 0.0},
        {"rimLightingMixFactor", 0.0},
        {"outlineWidthMode", m.outlineWidth > 0.0f ? "worldCoordinates" : "none"},
        {"outlineWidthFactor", m.outlineWidth * 0.01f},
        {"outlineColorFactor", LinearRgb(m.outlineColor)},
        {"outlineLightingMixFactor", 1.0}};
    const int shade = m.shadeTexture >= 0 ? m.shadeTexture : m.mainTexture;
    if (shade >= 0) mtoon["shadeMultiplyTexture"] = {{"index", shade}};
    return mtoon;
}

}  // namespace

void AddVrm1Extensions(const AvatarDocument& document, nlohmann::json& gltf) {
    for (size_t i = 0; i < document.materials.size(); ++i)
        gltf["materials"][i]["extensions"]["VRMC_materials_mtoon"] = MToon(document.materials[i]);
    nlohmann::json vrm = {{"specVersion", "1.0"},
                          {"meta", Meta(document)},
                          {"humanoid", Humanoid(document.skeleton)},
                          {"expressions", Expressions(document, gltf["nodes"])}};
    if (document.vrm.lookAt && document.skeleton.FindHuman("head") >= 0) vrm["lookAt"] = LookAt(document);
    gltf["extensionsUsed"] = {"KHR_materials_unlit", "VRMC_vrm", "VRMC_springBone", "VRMC_materials_mtoon"};
    gltf["extensions"] = {{"VRMC_vrm", vrm}, {"VRMC_springBone", SpringBone(document)}};
}

}  // namespace kelvaro::avatar
