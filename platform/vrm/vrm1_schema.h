// The import form of a VRM 1.0 file: its VRMC_vrm extension, the top-level VRMC_springBone, and the
// per-node VRMC_node_constraint and per-material VRMC_materials_mtoon extensions, as plain data.
//
// Names follow the file's keys. Vectors are in glTF space as the file stores them (VRM 1.0 converts none).
// Missing values carry the defaults of the VRM 1.0 documentation. Members no part of the program uses
// (first-person annotations, third-party licences) are not read.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::vrm {

struct Vrm1Meta {
    std::string name;
    std::string version;
    std::vector<std::string> authors;
    std::string copyrightInformation;
    std::string contactInformation;
    std::vector<std::string> references;
    int thumbnailImage = -1;  // glTF image index, −1 when none
    std::string licenseUrl;
    std::string avatarPermission = "onlyAuthor";  // "onlySeparatelyLicensedPerson", "everyone"
    bool allowExcessivelyViolentUsage = false;
    bool allowExcessivelySexualUsage = false;
    std::string commercialUsage = "personalNonProfit";  // "personalProfit", "corporation"
    bool allowPoliticalOrReligiousUsage = false;
    bool allowAntisocialOrHateUsage = false;
    std::string creditNotation = "required";  // "unnecessary"
    bool allowRedistribution = false;
    std::string modification = "prohibited";  // "allowModification", "allowModificationRedistribution"
    std::string otherLicenseUrl;
};

struct Vrm1HumanBone {
    std::string bone;  // the key of humanoid.humanBones: "hips", "leftThumbMetacarpal", …
    int node = -1;
};

struct Vrm1MorphTargetBind {
    int node = -1;  // glTF node index (not a mesh index, unlike VRM 0.x)
    int index = -1;
    float weight = 1.0f;  // 0–1
};

struct Vrm1MaterialColorBind {
    int material = -1;
    std::string type;  // "color", "emissionColor", "shadeColor", "matcapColor", "rimColor", "outlineColor"
    glm::vec4 targetValue{0.0f};  // linear
};

struct Vrm1TextureTransformBind {
    int material = -1;
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
};

struct Vrm1Expression {
    std::string name;  // the preset's or the custom expression's key
    bool preset = false;
    std::vector<Vrm1MorphTargetBind> morphTargetBinds;
    std::vector<Vrm1MaterialColorBind> materialColorBinds;
    std::vector<Vrm1TextureTransformBind> textureTransformBinds;
    bool isBinary = false;
    std::string overrideBlink = "none";  // "none", "block", "blend"
    std::string overrideLookAt = "none";
    std::string overrideMouth = "none";
};

struct Vrm1RangeMap {
    std::optional<float> inputMaxValue;  // degrees
    std::optional<float> outputScale;    // degrees (bone type) or weight (expression type)
};

struct Vrm1LookAt {
    std::string type = "bone";  // "bone" or "expression"
    glm::vec3 offsetFromHeadBone{0.0f};
    Vrm1RangeMap rangeMapHorizontalInner;
    Vrm1RangeMap rangeMapHorizontalOuter;
    Vrm1RangeMap rangeMapVerticalDown;
    Vrm1RangeMap rangeMapVerticalUp;
};

struct Vrm1Collider {
    int node = -1;
    bool capsule = false;
    glm::vec3 offset{0.0f};
    float radius = 0.0f;
    glm::vec3 tail{0.0f};  // capsules only: the far end, in the node's space
};

struct Vrm1ColliderGroup {
    std::string name;
    std::vector<int> colliders;  // indices into Vrm1SpringBone::colliders
};

struct Vrm1SpringJoint {
    int node = -1;
    float hitRadius = 0.0f;
    float stiffness = 1.0f;
    float gravityPower = 0.0f;
    glm::vec3 gravityDir{0.0f, -1.0f, 0.0f};
    float dragForce = 0.5f;
};

struct Vrm1Spring {
    std::string name;
    std::vector<Vrm1SpringJoint> joints;  // root first; the last joint is a tail only
    std::vector<int> colliderGroups;
    int center = -1;
};

struct Vrm1SpringBone {
    std::vector<Vrm1Collider> colliders;
    std::vector<Vrm1ColliderGroup> colliderGroups;
    std::vector<Vrm1Spring> springs;
};

// One node's VRMC_node_constraint.
struct Vrm1NodeConstraint {
    enum class Kind { Roll, Aim, Rotation };
    int node = -1;  // the constrained node
    Kind kind = Kind::Rotation;
    int source = -1;
    float weight = 1.0f;
    std::string rollAxis = "X";         // "X", "Y", "Z"
    std::string aimAxis = "PositiveX";  // "PositiveX", "NegativeX", … "NegativeZ"
};

struct Vrm1TextureInfo {
    int index = -1;  // glTF texture index
    float scale = 1.0f;
};

// One material's VRMC_materials_mtoon (base colour, alpha and culling come from the glTF material).
struct Vrm1MToon {
    int material = -1;
    bool transparentWithZWrite = false;
    int renderQueueOffsetNumber = 0;
    glm::vec3 shadeColorFactor{0.0f};
    Vrm1TextureInfo shadeMultiplyTexture;
    float shadingShiftFactor = 0.0f;
    float shadingToonyFactor = 0.9f;
    float giEqualizationFactor = 0.9f;
    glm::vec3 matcapFactor{1.0f};
    Vrm1TextureInfo matcapTexture;
    glm::vec3 parametricRimColorFactor{0.0f};
    float parametricRimFresnelPowerFactor = 5.0f;
    float parametricRimLiftFactor = 0.0f;
    Vrm1TextureInfo rimMultiplyTexture;
    float rimLightingMixFactor = 1.0f;
    std::string outlineWidthMode = "none";  // "worldCoordinates", "screenCoordinates"
    float outlineWidthFactor = 0.0f;
    Vrm1TextureInfo outlineWidthMultiplyTexture;
    glm::vec3 outlineColorFactor{0.0f};
    float outlineLightingMixFactor = 1.0f;
};

struct Vrm1Data {
    std::string specVersion;
    Vrm1Meta meta;
    std::vector<Vrm1HumanBone> humanBones;
    std::vector<Vrm1Expression> expressions;  // presets first, in the file's order, then custom ones
    Vrm1LookAt lookAt;
    Vrm1SpringBone springBone;
    std::vector<Vrm1NodeConstraint> constraints;
    std::vector<Vrm1MToon> mtoon;
};

}  // namespace kelvaro::vrm
