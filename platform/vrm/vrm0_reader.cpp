#include "platform/vrm/vrm0_reader.h"

#include <algorithm>
#include <cfloat>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/warning_tally.h"

namespace kelvaro::vrm {
namespace {

using nlohmann::json;

// JSON numbers are doubles; out-of-range values become the nearest float instead of undefined ones.
float ToFloat(const json& number) {
    const double d = number.get<double>();
    return static_cast<float>(std::clamp(d, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// An index or count that fits an int, or nothing.
std::optional<int> ToInt(const json& number) {
    if (!number.is_number()) return std::nullopt;
    const double d = number.get<double>();
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<long long>(d)))
        return std::nullopt;
    return static_cast<int>(d);
}

// Reads optional members of one JSON object leniently: missing members give the default, members of
// the wrong type give the default and a warning naming where they were.
class Fields {
public:
    Fields(const json& object, std::string where, WarningTally& warnings)
        : object_(object), where_(std::move(where)), warnings_(warnings) {}
    // The fields of a member object, whose warnings go to the same tally.
    Fields In(const json& object, std::string where) const {
        return Fields(object, std::move(where), warnings_);
    }

    const json* Member(const char* key, json::value_t type) const {
        if (!object_.is_object()) return nullptr;
        const auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return nullptr;
        const bool numberWanted = type == json::value_t::number_float;
        if (numberWanted ? it->is_number() : it->type() == type) return &*it;
        warnings_.Add(std::string("wrong type of ") + key,
                      "VRM " + where_ + "." + key + " has the wrong type; using its default");
        return nullptr;
    }
    std::string String(const char* key, std::string fallback = {}) const {
        const json* v = Member(key, json::value_t::string);
        return v != nullptr ? v->get<std::string>() : fallback;
    }
    float Float(const char* key, float fallback) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? ToFloat(*v) : fallback;
    }
    std::optional<float> OptionalFloat(const char* key) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? std::optional<float>(ToFloat(*v)) : std::nullopt;
    }
    int Int(const char* key, int fallback) const {
        const json* v = Member(key, json::value_t::number_float);
        return v != nullptr ? ToInt(*v).value_or(fallback) : fallback;
    }
    bool Bool(const char* key, bool fallback) const {
        const json* v = Member(key, json::value_t::boolean);
        return v != nullptr ? v->get<bool>() : fallback;
    }
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) const {
        const json* v = Member(key, json::value_t::object);
        if (v == nullptr) return fallback;
        const Fields xyz = In(*v, where_ + "." + key);
        return {xyz.Float("x", fallback.x), xyz.Float("y", fallback.y), xyz.Float("z", fallback.z)};
    }
    const json& Object(const char* key) const {
        const json* v = Member(key, json::value_t::object);
        return v != nullptr ? *v : Empty();
    }
    const json& Array(const char* key) const {
        const json* v = Member(key, json::value_t::array);
        return v != nullptr ? *v : Empty();
    }
    std::vector<int> Ints(const char* key) const {
        std::vector<int> values;
        for (const json& item : Array(key)) {
            if (const std::optional<int> value = ToInt(item)) values.push_back(*value);
        }
        return values;
    }
    const std::string& where() const { return where_; }

private:
    static const json& Empty() {
        static const json empty;
        return empty;
    }

    const json& object_;
    std::string where_;
    WarningTally& warnings_;
};

std::string Indexed(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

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

glm::vec4 ReadVec4(const json& values, glm::vec4 fallback) {
    if (!values.is_array()) return fallback;
    glm::vec4 v = fallback;
    for (size_t i = 0; i < 4 && i < values.size(); ++i) {
        if (values[i].is_number()) v[static_cast<int>(i)] = ToFloat(values[i]);
    }
    return v;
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

bool Mentions(const tinygltf::Model& gltf, const json& extensions, const std::string& name) {
    return extensions.contains(name) || std::find(gltf.extensionsUsed.begin(), gltf.extensionsUsed.end(),
                                                  name) != gltf.extensionsUsed.end();
}

LoadResult<Vrm0Data> ReadVrm0Extension(const ParsedModel& model) {
    json extensions = json::parse(model.gltf.extensions_json_string, nullptr, false);
    if (!extensions.is_object()) extensions = json::object();
    if (Mentions(model.gltf, extensions, "VRMC_vrm")) {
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
