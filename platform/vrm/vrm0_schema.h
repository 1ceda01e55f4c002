// The import form of a VRM 0.x file's "VRM" extension: plain data, as the file states it.
//
// Field names follow the file's keys, misspellings included ("stiffiness", "violentUssageName"), so a
// reader can compare them with the format's documentation. Vectors are as stored: collider offsets
// and gravity directions are in the exporter's left-handed space (z negated against glTF's); the
// builders convert them. Missing values carry the defaults that VRM 0.x
// exporters and loaders assume. Members no part of the program uses are not read.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::vrm {

struct Vrm0Meta {
    std::string title;
    std::string version;
    std::string author;
    std::string contactInformation;
    std::string reference;
    int texture = -1;                  // glTF texture index of the thumbnail, −1 when none
    std::string allowedUserName;       // "OnlyAuthor", "ExplicitlyLicensedPerson", "Everyone"
    std::string violentUssageName;     // "Disallow", "Allow"
    std::string sexualUssageName;      // "Disallow", "Allow"
    std::string commercialUssageName;  // "Disallow", "Allow"
    std::string otherPermissionUrl;
    std::string licenseName;  // "Redistribution_Prohibited", "CC0", "CC_BY", … , "Other"
    std::string otherLicenseUrl;
};

struct Vrm0HumanBone {
    std::string bone;  // "hips", "leftUpperArm", …
    int node = -1;
};

struct Vrm0Humanoid {
    std::vector<Vrm0HumanBone> humanBones;
};

// Maps a gaze angle onto an eye-bone angle or a blend weight: input clamped to xRange degrees,
// output up to yRange. The file's curve keys are not kept: the mapping is linear.
struct Vrm0DegreeMap {
    std::optional<float> xRange;
    std::optional<float> yRange;
};

// The look-at part of firstPerson (the first-person view itself is not used).
struct Vrm0FirstPerson {
    std::string lookAtTypeName = "Bone";  // "Bone" or "BlendShape"
    Vrm0DegreeMap lookAtHorizontalInner;
    Vrm0DegreeMap lookAtHorizontalOuter;
    Vrm0DegreeMap lookAtVerticalDown;
    Vrm0DegreeMap lookAtVerticalUp;
};

struct Vrm0BlendShapeBind {
    int mesh = -1;          // glTF mesh index: every node using that mesh
    int index = -1;         // morph target index
    float weight = 100.0f;  // 0–100
};

struct Vrm0MaterialValue {
    std::string materialName;
    std::string propertyName;
    glm::vec4 targetValue{0.0f};
};

struct Vrm0BlendShapeGroup {
    std::string name;
    std::string presetName;  // "unknown", "neutral", "a", …, "blink_l", "blink_r" (any letter case)
    std::vector<Vrm0BlendShapeBind> binds;
    std::vector<Vrm0MaterialValue> materialValues;
    bool isBinary = false;
};

struct Vrm0BlendShapeMaster {
    std::vector<Vrm0BlendShapeGroup> blendShapeGroups;
};

struct Vrm0SphereCollider {
    glm::vec3 offset{0.0f};
    float radius = 0.0f;
};

struct Vrm0ColliderGroup {
    int node = -1;
    std::vector<Vrm0SphereCollider> colliders;
};

struct Vrm0BoneGroup {
    float stiffiness = 1.0f;
    float gravityPower = 0.0f;
    glm::vec3 gravityDir{0.0f, -1.0f, 0.0f};
    float dragForce = 0.4f;
    int center = -1;  // node index, −1 when none
    float hitRadius = 0.02f;
    std::vector<int> bones;           // node indices of chain roots
    std::vector<int> colliderGroups;  // indices into Vrm0SecondaryAnimation::colliderGroups
};

struct Vrm0SecondaryAnimation {
    std::vector<Vrm0BoneGroup> boneGroups;
    std::vector<Vrm0ColliderGroup> colliderGroups;
};

struct Vrm0MaterialProperties {
    std::string name;
    std::string shader;    // "VRM/MToon", "VRM/UnlitTexture", …, "VRM_USE_GLTFSHADER"
    int renderQueue = -1;  // −1: the shader's default queue
    std::map<std::string, float> floatProperties;
    std::map<std::string, glm::vec4> vectorProperties;
    std::map<std::string, int> textureProperties;  // glTF texture indices
};

struct Vrm0Data {
    std::string specVersion;
    Vrm0Meta meta;
    Vrm0Humanoid humanoid;
    Vrm0FirstPerson firstPerson;
    Vrm0BlendShapeMaster blendShapeMaster;
    Vrm0SecondaryAnimation secondaryAnimation;
    std::vector<Vrm0MaterialProperties> materialProperties;  // parallel to the glTF materials
};

}  // namespace kelvaro::vrm
