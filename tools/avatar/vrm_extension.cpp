/*
 * Builds the VRM extension object from a finished AvatarDocument, one helper per section, and
 * joins the sections at the end. The helpers only read the document and do not depend on each
 * other's results. What ties the sections together is numbering: bones, meshes, morph targets,
 * collider groups and materials are referred to by their position in the document's lists. The
 * glTF writer therefore has to keep those lists in the same order.
 */
#include "tools/avatar/vrm_extension.h"

#include "tools/avatar/face_expressions.h"
#include "tools/avatar/face_layout.h"

namespace kelvaro::avatar {

namespace {

// VRM 0.x stores its own vectors in Unity's left-handed space: z is negated.
nlohmann::json UnityVector(glm::vec3 v) {
    // An offset of (0, 0.06, -0.07) is written with z = 0.07. Every position or offset taken from
    // the document has to pass through here once.
    return {{"x", v.x}, {"y", v.y}, {"z", -v.z}};
}

nlohmann::json Meta(const AvatarDocument& document) {
    // Title, author and thumbnail texture vary by avatar; the permissions and the licence are
    // fixed. The spelling "Ussage" is the VRM 0.x schema's own, and readers look for exactly that
    // key.
    return {{"title", document.vrm.title},
            {"version", "1.0"},
            {"author", document.vrm.author},
            {"contactInformation", ""},
            {"reference", ""},
            {"texture", document.thumbnailTexture},
            {"allowedUserName", "Everyone"},
            {"violentUssageName", "Disallow"},
            {"sexualUssageName", "Disallow"},
            {"commercialUssageName", "Allow"},
            {"otherPermissionUrl", ""},
            {"licenseName", "CC0"},
            {"otherLicenseUrl", ""}};
}

nlohmann::json Humanoid(const Skeleton& skeleton) {
    nlohmann::json bones = nlohmann::json::array();
    for (size_t i = 0; i < skeleton.Size(); ++i) {
        // Bones without a human role are left out, but the index written is still the one in the
        // skeleton: if bone 0 has no role and bone 1 has, the first entry names node 1.
        if (skeleton[static_cast<int>(i)].humanBone.empty()) continue;
        bones.push_back(
            {{"bone", skeleton[static_cast<int>(i)].humanBone}, {"node", i}, {"useDefaultValues", true}});
    }
    return {{"humanBones", bones},  {"armStretch", 0.05},   {"legStretch", 0.05},
            {"upperArmTwist", 0.5}, {"lowerArmTwist", 0.5}, {"upperLegTwist", 0.5},
            {"lowerLegTwist", 0.5}, {"feetSpacing", 0.0},   {"hasTranslationDoF", false}};
}

// A straight-line degree map: up to `inputDegrees` of gaze angle onto up to `outputDegrees` of eye turn.
nlohmann::json DegreeMap(float inputDegrees, float outputDegrees) {
    // The curve runs from 0 to 1 and the two ranges scale it: with 90 and 8, a gaze of 45 degrees
    // turns the eye by 4.
    return {{"curve", {0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0}},
            {"xRange", inputDegrees},
            {"yRange", outputDegrees}};
}

nlohmann::json FirstPerson(const AvatarDocument& document) {
    const Skeleton& skeleton = document.skeleton;
    int bone = skeleton.FindHuman("head");
    // The skeleton needs a human head or neck bone, because the index is used right away to look
    // up a position.
    if (bone < 0) bone = skeleton.FindHuman("neck");
    // The eyes' point relative to that bone.
    const glm::vec3 eyes = glm::vec3(0.0f, face::kEyeHeight, -0.07f) - skeleton[bone].position;
    nlohmann::json annotations = nlohmann::json::array();
    // One entry per mesh; "Auto" leaves it to the viewer to work out what to hide from the
    // wearer's own view.
    for (size_t i = 0; i < document.meshes.size(); ++i)
        annotations.push_back({{"mesh", i}, {"firstPersonFlag", "Auto"}});
    nlohmann::json json = {{"firstPersonBone", bone},
                           {"firstPersonBoneOffset", UnityVector(eyes)},
                           {"meshAnnotations", annotations}};
    if (document.vrm.lookAt) {
        json["lookAtTypeName"] = "Bone";
        // Each eye turns less towards the nose than outwards: a sideways gaze of 45 degrees gives
        // 4 degrees inwards and 6 outwards.
        json["lookAtHorizontalInner"] = DegreeMap(90.0f, 8.0f);
        json["lookAtHorizontalOuter"] = DegreeMap(90.0f, 12.0f);
        json["lookAtVerticalDown"] = DegreeMap(90.0f, 10.0f);
        json["lookAtVerticalUp"] = DegreeMap(90.0f, 10.0f);
    }
    return json;
}

nlohmann::json BlendShapeMaster(const AvatarDocument& document) {
    // Without a face mesh the groups are still written, with empty binds, so applications find the
    // same presets on every avatar.
    const Mesh* face = document.vrm.faceMesh >= 0 ? &document.meshes[document.vrm.faceMesh] : nullptr;
    nlohmann::json groups = nlohmann::json::array();
    for (const ExpressionPreset& preset : ExpressionPresets()) {
        nlohmann::json binds = nlohmann::json::array();
        if (face != nullptr && !preset.shape.empty()) {
            const std::string name = document.vrm.blendShapePrefix + preset.shape;
            for (size_t i = 0; i < face->morphNames.size(); ++i) {
                // The match is on the full name, prefix included. A shape the mesh lacks leaves
                // the group without binds and raises no error. The index is the position in
                // morphNames, so the morph targets have to be exported in that order. A weight of
                // 100 is the full shape, as VRM 0.x counts in percent.
                if (face->morphNames[i] == name)
                    binds.push_back({{"mesh", document.vrm.faceMesh}, {"index", i}, {"weight", 100}});
            }
        }
        groups.push_back({{"name", preset.groupName},
                          {"presetName", preset.presetName},
                          {"binds", binds},
                          {"materialValues", nlohmann::json::array()},
                          {"isBinary", preset.isBinary}});
    }
    return {{"blendShapeGroups", groups}};
}

nlohmann::json SecondaryAnimation(const AvatarDocument& document) {
    nlohmann::json boneGroups = nlohmann::json::array();
    for (const SpringGroup& group : document.vrm.springs) {
        // "stiffiness" is also the schema's spelling. Gravity is a unit vector pointing down,
        // scaled by gravityPower; its z is zero, so it needs no UnityVector.
        boneGroups.push_back({{"comment", group.comment},
                              {"stiffiness", group.stiffness},
                              {"gravityPower", group.gravityPower},
                              {"gravityDir", {{"x", 0.0}, {"y", -1.0}, {"z", 0.0}}},
                              {"dragForce", group.dragForce},
                              {"center", -1},
                              {"hitRadius", group.hitRadius},
                              {"bones", group.rootBones},
                              {"colliderGroups", group.colliderGroups}});
    }
    // Spring groups refer to these entries by index, so none may be skipped or reordered, not even
    // a group without spheres.
    nlohmann::json colliderGroups = nlohmann::json::array();
    for (const ColliderGroup& group : document.vrm.colliders) {
        nlohmann::json spheres = nlohmann::json::array();
        for (const SphereCollider& sphere : group.spheres) {
            spheres.push_back({{"offset", UnityVector(sphere.offset)}, {"radius", sphere.radius}});
        }
        colliderGroups.push_back({{"node", group.bone}, {"colliders", spheres}});
    }
    return {{"boneGroups", boneGroups}, {"colliderGroups", colliderGroups}};
}

}  // namespace

nlohmann::json VrmExtensionJson(const AvatarDocument& document) {
    nlohmann::json materials = nlohmann::json::array();
    // VRM 0.x pairs these entries with the glTF materials by position, so there has to be one for
    // each material, in the same order.
    for (const ToonMaterial& material : document.materials)
        materials.push_back(MToonPropertiesJson(material));
    return {{"exporterVersion", "kelvaro-avatar-1.0"},
            {"specVersion", "0.0"},
            {"meta", Meta(document)},
            {"humanoid", Humanoid(document.skeleton)},
            {"firstPerson", FirstPerson(document)},
            {"blendShapeMaster", BlendShapeMaster(document)},
            {"secondaryAnimation", SecondaryAnimation(document)},
            {"materialProperties", materials}};
}

}  // namespace kelvaro::avatar
