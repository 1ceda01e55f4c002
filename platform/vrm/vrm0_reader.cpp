#include "platform/vrm/vrm0_reader.h"

#include <algorithm>
#include <optional>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/json_fields.h"

namespace kelvaro::vrm {
namespace {

using nlohmann::json;

Vrm0Meta ReadMeta(const Fields& f) {
    Vrm0Meta meta;
    meta.title = f.String("title");
    meta.version = f.String("version");
    meta.author = f.String("author");
    meta.contactInformation = f.String("contactInformation");
    meta.reference = f.String("reference");
    meta.texture = f.Int("texture", -1);
    meta.allowedUserName = f.String("allowedUserName");
    meta.violentUssageName = f.String("violentUssageName");
    meta.sexualUssageName = f.String("sexualUssageName");
    meta.commercialUssageName = f.String("commercialUssageName");
    meta.otherPermissionUrl = f.String("otherPermissionUrl");
    meta.licenseName = f.String("licenseName");
    meta.otherLicenseUrl = f.String("otherLicenseUrl");
    return meta;
}

Vrm0Humanoid ReadHumanoid(const Fields& f) {
    Vrm0Humanoid humanoid;
    const json& bones = f.Array("humanBones");
    for (size_t i = 0; i < bones.size(); ++i) {
        const Fields bone = f.In(bones[i], Indexed("humanoid.humanBones", i));
        humanoid.humanBones.push_back({bone.String("bone"), bone.Int("node", -1)});
    }
    return humanoid;
}

Vrm0DegreeMap ReadDegreeMap(const Fields& f) {
    return {f.OptionalFloat("xRange"), f.OptionalFloat("yRange")};
}

Vrm0FirstPerson ReadFirstPerson(const Fields& f) {
    Vrm0FirstPerson firstPerson;
    firstPerson.lookAtTypeName = f.String("lookAtTypeName", firstPerson.lookAtTypeName);
    auto map = [&](const char* key) { return ReadDegreeMap(f.In(f.Object(key), f.where() + "." + key)); };
    firstPerson.lookAtHorizontalInner = map("lookAtHorizontalInner");
    firstPerson.lookAtHorizontalOuter = map("lookAtHorizontalOuter");
    firstPerson.lookAtVerticalDown = map("lookAtVerticalDown");
    firstPerson.lookAtVerticalUp = map("lookAtVerticalUp");
    return firstPerson;
}

Vrm0BlendShapeMaster ReadBlendShapeMaster(const Fields& f) {
    Vrm0BlendShapeMaster master;
    const json& groups = f.Array("blendShapeGroups");
    for (size_t g = 0; g < groups.size(); ++g) {
        const Fields group = f.In(groups[g], Indexed("blendShapeMaster.blendShapeGroups", g));
        Vrm0BlendShapeGroup read;
        read.name = group.String("name");
        read.presetName = group.String("presetName", "unknown");
        read.isBinary = group.Bool("isBinary", false);
        const json& binds = group.Array("binds");
        for (size_t b = 0; b < binds.size(); ++b) {
            const Fields bind = group.In(binds[b], Indexed(group.where() + ".binds", b));
            read.binds.push_back({bind.Int("mesh", -1), bind.Int("index", -1), bind.Float("weight", 100.0f)});
        }
        const json& values = group.Array("materialValues");
        for (size_t v = 0; v < values.size(); ++v) {
            const Fields value = group.In(values[v], Indexed(group.where() + ".materialValues", v));
            const json* target = value.Member("targetValue", json::value_t::array);
            read.materialValues.push_back(
                {value.String("materialName"), value.String("propertyName"),
                 target != nullptr ? ReadVec4(*target, glm::vec4(0.0f)) : glm::vec4(0.0f)});
        }
        master.blendShapeGroups.push_back(std::move(read));
    }
    return master;
}

Vrm0SecondaryAnimation ReadSecondaryAnimation(const Fields& f) {
    Vrm0SecondaryAnimation secondary;
    const json& groups = f.Array("boneGroups");
    for (size_t g = 0; g < groups.size(); ++g) {
        const Fields group = f.In(groups[g], Indexed("secondaryAnimation.boneGroups", g));
        Vrm0BoneGroup read;
        read.stiffiness = group.Float("stiffiness", read.stiffiness);
        read.gravityPower = group.Float("gravityPower", read.gravityPower);
        read.gravityDir = group.Vec3("gravityDir", read.gravityDir);
        read.dragForce = group.Float("dragForce", read.dragForce);
        read.center = group.Int("center", -1);
        read.hitRadius = group.Float("hitRadius", read.hitRadius);
        read.bones = group.Ints("bones");
        read.colliderGroups = group.Ints("colliderGroups");
        secondary.boneGroups.push_back(std::move(read));
    }
    const json& colliderGroups = f.Array("colliderGroups");
    for (size_t g = 0; g < colliderGroups.size(); ++g) {
        const Fields group = f.In(colliderGroups[g], Indexed("secondaryAnimation.colliderGroups", g));
        Vrm0ColliderGroup read;
        read.node = group.Int("node", -1);
        const json& colliders = group.Array("colliders");
        for (size_t c = 0; c < colliders.size(); ++c) {
            const Fields collider = group.In(colliders[c], Indexed(group.where() + ".colliders", c));
            read.colliders.push_back(
                {collider.Vec3("offset", glm::vec3(0.0f)), collider.Float("radius", 0.0f)});
        }
        secondary.colliderGroups.push_back(std::move(read));
    }
    return secondary;
}

std::vector<Vrm0MaterialProperties> ReadMaterialProperties(const Fields& root, const json& list) {
    std::vector<Vrm0MaterialProperties> materials;
    if (!list.is_array()) return materials;
    for (size_t m = 0; m < list.size(); ++m) {
        const Fields material = root.In(list[m], Indexed("materialProperties", m));
        Vrm0MaterialProperties read;
        read.name = material.String("name");
        read.shader = material.String("shader");
        read.renderQueue = material.Int("renderQueue", -1);
        for (const auto& [key, value] : material.Object("floatProperties").items()) {
            if (value.is_number()) read.floatProperties[key] = ToFloat(value);
        }
        for (const auto& [key, value] : material.Object("vectorProperties").items()) {
            if (value.is_array()) read.vectorProperties[key] = ReadVec4(value, glm::vec4(0.0f));
        }
        for (const auto& [key, value] : material.Object("textureProperties").items()) {
            if (const std::optional<int> index = ToInt(value)) read.textureProperties[key] = *index;
        }
        materials.push_back(std::move(read));
    }
    return materials;
}

LoadResult<Vrm0Data> ReadVrm0Extension(const ParsedModel& model) {
    json extensions = json::parse(model.gltf.extensions_json_string, nullptr, false);
    if (!extensions.is_object()) extensions = json::object();
    if (MentionsExtension(extensions, model.gltf.extensionsUsed, "VRMC_vrm")) {
        return LoadError{LoadErrorCode::NotVrm0, "not VRM 0.x: the file is VRM 1.0 (VRMC_vrm)"};
    }
    const auto vrm = extensions.find("VRM");
    if (vrm == extensions.end() || !vrm->is_object()) {
        return LoadError{LoadErrorCode::NotVrm0, "not VRM 0.x: the file has no VRM extension (plain glTF)"};
    }
    WarningTally warnings;
    const Fields root(*vrm, "VRM", warnings);
    Vrm0Data data;
    data.specVersion = root.String("specVersion", "0.0");
    if (data.specVersion.rfind("0.", 0) != 0) {
        return LoadError{LoadErrorCode::NotVrm0,
                         "not VRM 0.x: the VRM extension has specVersion " + data.specVersion};
    }
    data.meta = ReadMeta(root.In(root.Object("meta"), "meta"));
    data.humanoid = ReadHumanoid(root.In(root.Object("humanoid"), "humanoid"));
    data.firstPerson = ReadFirstPerson(root.In(root.Object("firstPerson"), "firstPerson"));
    data.blendShapeMaster =
        ReadBlendShapeMaster(root.In(root.Object("blendShapeMaster"), "blendShapeMaster"));
    data.secondaryAnimation =
        ReadSecondaryAnimation(root.In(root.Object("secondaryAnimation"), "secondaryAnimation"));
    data.materialProperties = ReadMaterialProperties(root, root.Array("materialProperties"));
    return data;
}

}  // namespace

LoadResult<Vrm0Data> ReadVrm0(const ParsedModel& model) {
    try {
        return ReadVrm0Extension(model);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

}  // namespace kelvaro::vrm
