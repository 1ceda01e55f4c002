#include "platform/vrm/vrm1_reader.h"

#include <algorithm>
#include <array>
#include <new>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/json_fields.h"

namespace kelvaro::vrm {
namespace {

using nlohmann::json;

json ParseExtensions(const std::string& text) {
    json extensions = json::parse(text, nullptr, false);
    return extensions.is_object() ? extensions : json::object();
}

std::vector<std::string> Strings(const Fields& f, const char* key) {
    std::vector<std::string> values;
    for (const json& item : f.Array(key)) {
        if (item.is_string()) values.push_back(item.get<std::string>());
    }
    return values;
}

glm::vec2 Vec2Array(const Fields& f, const char* key, glm::vec2 fallback) {
    const glm::vec3 v = f.Vec3Array(key, glm::vec3(fallback, 0.0f));
    return {v.x, v.y};
}

Vrm1Meta ReadVrm1Meta(const Fields& f) {
    Vrm1Meta meta;
    meta.name = f.String("name");
    meta.version = f.String("version");
    meta.authors = Strings(f, "authors");
    meta.copyrightInformation = f.String("copyrightInformation");
    meta.contactInformation = f.String("contactInformation");
    meta.references = Strings(f, "references");
    meta.thumbnailImage = f.Int("thumbnailImage", -1);
    meta.licenseUrl = f.String("licenseUrl");
    meta.avatarPermission = f.String("avatarPermission", meta.avatarPermission);
    meta.allowExcessivelyViolentUsage = f.Bool("allowExcessivelyViolentUsage", false);
    meta.allowExcessivelySexualUsage = f.Bool("allowExcessivelySexualUsage", false);
    meta.commercialUsage = f.String("commercialUsage", meta.commercialUsage);
    meta.allowPoliticalOrReligiousUsage = f.Bool("allowPoliticalOrReligiousUsage", false);
    meta.allowAntisocialOrHateUsage = f.Bool("allowAntisocialOrHateUsage", false);
    meta.creditNotation = f.String("creditNotation", meta.creditNotation);
    meta.allowRedistribution = f.Bool("allowRedistribution", false);
    meta.modification = f.String("modification", meta.modification);
    meta.otherLicenseUrl = f.String("otherLicenseUrl");
    return meta;
}

std::vector<Vrm1HumanBone> ReadHumanBones(const Fields& humanoid) {
    std::vector<Vrm1HumanBone> bones;
    for (const auto& [name, value] : humanoid.Object("humanBones").items()) {
        const Fields bone = humanoid.In(value, "humanoid.humanBones." + name);
        bones.push_back({name, bone.Int("node", -1)});
    }
    return bones;
}

Vrm1Expression ReadExpression(const Fields& f, std::string name, bool preset) {
    Vrm1Expression expression;
    expression.name = std::move(name);
    expression.preset = preset;
    const json& morphs = f.Array("morphTargetBinds");
    for (size_t i = 0; i < morphs.size(); ++i) {
        const Fields bind = f.In(morphs[i], Indexed(f.where() + ".morphTargetBinds", i));
        expression.morphTargetBinds.push_back(
            {bind.Int("node", -1), bind.Int("index", -1), bind.Float("weight", 1.0f)});
    }
    const json& colors = f.Array("materialColorBinds");
    for (size_t i = 0; i < colors.size(); ++i) {
        const Fields bind = f.In(colors[i], Indexed(f.where() + ".materialColorBinds", i));
        const json* target = bind.Member("targetValue", json::value_t::array);
        expression.materialColorBinds.push_back(
            {bind.Int("material", -1), bind.String("type"),
             target != nullptr ? ReadVec4(*target, glm::vec4(0.0f)) : glm::vec4(0.0f)});
    }
    const json& transforms = f.Array("textureTransformBinds");
    for (size_t i = 0; i < transforms.size(); ++i) {
        const Fields bind = f.In(transforms[i], Indexed(f.where() + ".textureTransformBinds", i));
        expression.textureTransformBinds.push_back({bind.Int("material", -1),
                                                    Vec2Array(bind, "scale", glm::vec2(1.0f)),
                                                    Vec2Array(bind, "offset", glm::vec2(0.0f))});
    }
    expression.isBinary = f.Bool("isBinary", false);
    expression.overrideBlink = f.String("overrideBlink", "none");
    expression.overrideLookAt = f.String("overrideLookAt", "none");
    expression.overrideMouth = f.String("overrideMouth", "none");
    return expression;
}

std::vector<Vrm1Expression> ReadExpressions(const Fields& f) {
    std::vector<Vrm1Expression> expressions;
    for (const auto& [name, value] : f.Object("preset").items()) {
        expressions.push_back(ReadExpression(f.In(value, "expressions.preset." + name), name, true));
    }
    for (const auto& [name, value] : f.Object("custom").items()) {
        expressions.push_back(ReadExpression(f.In(value, "expressions.custom." + name), name, false));
    }
    return expressions;
}

Vrm1RangeMap ReadRangeMap(const Fields& f) {
    return {f.OptionalFloat("inputMaxValue"), f.OptionalFloat("outputScale")};
}

Vrm1LookAt ReadLookAt(const Fields& f) {
    Vrm1LookAt lookAt;
    lookAt.type = f.String("type", lookAt.type);
    lookAt.offsetFromHeadBone = f.Vec3Array("offsetFromHeadBone", lookAt.offsetFromHeadBone);
    auto map = [&](const char* key) {
        return ReadRangeMap(f.In(f.Object(key), "lookAt." + std::string(key)));
    };
    lookAt.rangeMapHorizontalInner = map("rangeMapHorizontalInner");
    lookAt.rangeMapHorizontalOuter = map("rangeMapHorizontalOuter");
    lookAt.rangeMapVerticalDown = map("rangeMapVerticalDown");
    lookAt.rangeMapVerticalUp = map("rangeMapVerticalUp");
    return lookAt;
}

Vrm1SpringBone ReadSpringBone(const Fields& f) {
    Vrm1SpringBone spring;
    const json& colliders = f.Array("colliders");
    for (size_t i = 0; i < colliders.size(); ++i) {
        const Fields collider = f.In(colliders[i], Indexed("VRMC_springBone.colliders", i));
        const Fields shape = collider.In(collider.Object("shape"), collider.where() + ".shape");
        Vrm1Collider read;
        read.node = collider.Int("node", -1);
        const json& capsule = shape.Object("capsule");
        const bool isCapsule = capsule.is_object();
        const Fields form = shape.In(isCapsule ? capsule : shape.Object("sphere"),
                                     shape.where() + (isCapsule ? ".capsule" : ".sphere"));
        read.capsule = isCapsule;
        read.offset = form.Vec3Array("offset", glm::vec3(0.0f));
        read.radius = form.Float("radius", 0.0f);
        read.tail = form.Vec3Array("tail", glm::vec3(0.0f));
        spring.colliders.push_back(read);
    }
    const json& groups = f.Array("colliderGroups");
    for (size_t i = 0; i < groups.size(); ++i) {
        const Fields group = f.In(groups[i], Indexed("VRMC_springBone.colliderGroups", i));
        spring.colliderGroups.push_back({group.String("name"), group.Ints("colliders")});
    }
    const json& springs = f.Array("springs");
    for (size_t i = 0; i < springs.size(); ++i) {
        const Fields source = f.In(springs[i], Indexed("VRMC_springBone.springs", i));
        Vrm1Spring read;
        read.name = source.String("name");
        read.colliderGroups = source.Ints("colliderGroups");
        read.center = source.Int("center", -1);
        const json& joints = source.Array("joints");
        for (size_t j = 0; j < joints.size(); ++j) {
            const Fields joint = source.In(joints[j], Indexed(source.where() + ".joints", j));
            Vrm1SpringJoint r;
            r.node = joint.Int("node", -1);
            r.hitRadius = joint.Float("hitRadius", r.hitRadius);
            r.stiffness = joint.Float("stiffness", r.stiffness);
            r.gravityPower = joint.Float("gravityPower", r.gravityPower);
            r.gravityDir = joint.Vec3Array("gravityDir", r.gravityDir);
            r.dragForce = joint.Float("dragForce", r.dragForce);
            read.joints.push_back(r);
        }
        spring.springs.push_back(std::move(read));
    }
    return spring;
}

void ReadConstraint(const Fields& f, int node, std::vector<Vrm1NodeConstraint>& out) {
    const Fields constraint = f.In(f.Object("constraint"), f.where() + ".constraint");
    constexpr std::array<std::pair<const char*, Vrm1NodeConstraint::Kind>, 3> kKinds{{
        {"roll", Vrm1NodeConstraint::Kind::Roll},
        {"aim", Vrm1NodeConstraint::Kind::Aim},
        {"rotation", Vrm1NodeConstraint::Kind::Rotation},
    }};
    for (const auto& [key, kind] : kKinds) {
        const json& body = constraint.Object(key);
        if (!body.is_object()) continue;
        const Fields b = constraint.In(body, constraint.where() + "." + key);
        Vrm1NodeConstraint read;
        read.node = node;
        read.kind = kind;
        read.source = b.Int("source", -1);
        read.weight = b.Float("weight", 1.0f);
        read.rollAxis = b.String("rollAxis", read.rollAxis);
        read.aimAxis = b.String("aimAxis", read.aimAxis);
        out.push_back(read);
        return;
    }
}

Vrm1TextureInfo ReadTextureInfo(const Fields& f, const char* key) {
    const Fields info = f.In(f.Object(key), f.where() + "." + key);
    return {info.Int("index", -1), info.Float("scale", 1.0f)};
}

Vrm1MToon ReadMToon(const Fields& f, int material) {
    Vrm1MToon m;
    m.material = material;
    m.transparentWithZWrite = f.Bool("transparentWithZWrite", m.transparentWithZWrite);
    m.renderQueueOffsetNumber = f.Int("renderQueueOffsetNumber", 0);
    m.shadeColorFactor = f.Vec3Array("shadeColorFactor", m.shadeColorFactor);
    m.shadeMultiplyTexture = ReadTextureInfo(f, "shadeMultiplyTexture");
    m.shadingShiftFactor = f.Float("shadingShiftFactor", m.shadingShiftFactor);
    m.shadingToonyFactor = f.Float("shadingToonyFactor", m.shadingToonyFactor);
    m.giEqualizationFactor = f.Float("giEqualizationFactor", m.giEqualizationFactor);
    m.matcapFactor = f.Vec3Array("matcapFactor", m.matcapFactor);
    m.matcapTexture = ReadTextureInfo(f, "matcapTexture");
    m.parametricRimColorFactor = f.Vec3Array("parametricRimColorFactor", m.parametricRimColorFactor);
    m.parametricRimFresnelPowerFactor =
        f.Float("parametricRimFresnelPowerFactor", m.parametricRimFresnelPowerFactor);
    m.parametricRimLiftFactor = f.Float("parametricRimLiftFactor", m.parametricRimLiftFactor);
    m.rimMultiplyTexture = ReadTextureInfo(f, "rimMultiplyTexture");
    m.rimLightingMixFactor = f.Float("rimLightingMixFactor", m.rimLightingMixFactor);
    m.outlineWidthMode = f.String("outlineWidthMode", m.outlineWidthMode);
    m.outlineWidthFactor = f.Float("outlineWidthFactor", m.outlineWidthFactor);
    m.outlineWidthMultiplyTexture = ReadTextureInfo(f, "outlineWidthMultiplyTexture");
    m.outlineColorFactor = f.Vec3Array("outlineColorFactor", m.outlineColorFactor);
    m.outlineLightingMixFactor = f.Float("outlineLightingMixFactor", m.outlineLightingMixFactor);
    return m;
}

LoadResult<Vrm1Data> ReadVrm1Extensions(const ParsedModel& model) {
    const json extensions = ParseExtensions(model.gltf.extensions_json_string);
    const auto vrm = extensions.find("VRMC_vrm");
    if (vrm == extensions.end() || !vrm->is_object()) {
        const std::string why = MentionsExtension(extensions, model.gltf.extensionsUsed, "VRM")
                                    ? "the file is VRM 0.x"
                                    : "plain glTF";
        return LoadError{LoadErrorCode::NotVrm, "not VRM 1.0: " + why};
    }
    WarningTally warnings;
    const Fields root(*vrm, "VRMC_vrm", warnings);
    Vrm1Data data;
    data.specVersion = root.String("specVersion");
    if (data.specVersion.rfind("1.0", 0) != 0) {
        return LoadError{LoadErrorCode::NotVrm,
                         "not VRM 1.0: VRMC_vrm has specVersion \"" + ShortLine(data.specVersion) + "\""};
    }
    data.meta = ReadVrm1Meta(root.In(root.Object("meta"), "meta"));
    data.humanBones = ReadHumanBones(root.In(root.Object("humanoid"), "humanoid"));
    data.expressions = ReadExpressions(root.In(root.Object("expressions"), "expressions"));
    data.lookAt = ReadLookAt(root.In(root.Object("lookAt"), "lookAt"));
    const auto spring = extensions.find("VRMC_springBone");
    if (spring != extensions.end() && spring->is_object())
        data.springBone = ReadSpringBone(Fields(*spring, "VRMC_springBone", warnings));

    for (size_t n = 0; n < model.gltf.nodes.size(); ++n) {
        const json node = ParseExtensions(model.gltf.nodes[n].extensions_json_string);
        const auto constraint = node.find("VRMC_node_constraint");
        if (constraint == node.end() || !constraint->is_object()) continue;
        ReadConstraint(Fields(*constraint, Indexed("nodes", n) + ".VRMC_node_constraint", warnings),
                       static_cast<int>(n), data.constraints);
    }
    for (size_t m = 0; m < model.gltf.materials.size(); ++m) {
        const json material = ParseExtensions(model.gltf.materials[m].extensions_json_string);
        const auto mtoon = material.find("VRMC_materials_mtoon");
        if (mtoon == material.end() || !mtoon->is_object()) continue;
        data.mtoon.push_back(
            ReadMToon(Fields(*mtoon, Indexed("materials", m) + ".VRMC_materials_mtoon", warnings),
                      static_cast<int>(m)));
    }
    return data;
}

}  // namespace

LoadResult<Vrm1Data> ReadVrm1(const ParsedModel& model) {
    try {
        return ReadVrm1Extensions(model);
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

}  // namespace kelvaro::vrm
