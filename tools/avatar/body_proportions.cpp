#include "tools/avatar/body_proportions.h"

#include <span>
#include <string_view>
#include <vector>

namespace kelvaro::avatar {
namespace {

// How a bone's part is scaled along the model's axes (in the T-pose the arms lie along x, the trunk
// and the legs along y). Bones not named keep their size.
struct PartScale {
    std::string_view humanBone;  // without "left"/"right" for paired bones
    glm::vec3 scale;
};

constexpr PartScale kShort[] = {
    {"spine", {1.0f, 0.92f, 1.0f}},    {"chest", {1.0f, 0.92f, 1.0f}},    {"upperChest", {1.0f, 0.92f, 1.0f}},
    {"UpperLeg", {1.0f, 0.78f, 1.0f}}, {"LowerLeg", {1.0f, 0.78f, 1.0f}}, {"UpperArm", {0.82f, 1.0f, 1.0f}},
    {"LowerArm", {0.82f, 1.0f, 1.0f}}, {"Hand", {0.9f, 0.9f, 0.9f}},
};
constexpr PartScale kLong[] = {
    {"spine", {1.0f, 1.04f, 1.0f}},      {"chest", {1.0f, 1.04f, 1.0f}},
    {"upperChest", {1.0f, 1.04f, 1.0f}}, {"UpperLeg", {0.95f, 1.2f, 0.95f}},
    {"LowerLeg", {0.95f, 1.2f, 0.95f}},  {"UpperArm", {1.16f, 0.95f, 0.95f}},
    {"LowerArm", {1.16f, 0.95f, 0.95f}}, {"Hand", {1.05f, 1.05f, 1.05f}},
};
constexpr PartScale kStocky[] = {
    {"hips", {1.3f, 1.0f, 1.3f}},      {"spine", {1.3f, 1.0f, 1.3f}},
    {"chest", {1.3f, 1.0f, 1.3f}},     {"upperChest", {1.3f, 1.0f, 1.3f}},
    {"neck", {1.2f, 1.0f, 1.2f}},      {"Shoulder", {1.3f, 1.1f, 1.2f}},
    {"UpperLeg", {1.3f, 0.9f, 1.3f}},  {"LowerLeg", {1.25f, 0.9f, 1.25f}},
    {"UpperArm", {0.92f, 1.3f, 1.3f}}, {"LowerArm", {0.92f, 1.25f, 1.25f}},
    {"Hand", {1.1f, 1.1f, 1.1f}},      {"Foot", {1.15f, 1.0f, 1.0f}},
};

std::span<const PartScale> Scales(BodyBuild build) {
    switch (build) {
        case BodyBuild::Short:
            return kShort;
        case BodyBuild::Long:
            return kLong;
        case BodyBuild::Stocky:
            return kStocky;
        case BodyBuild::Default:
            break;
    }
    return {};
}

glm::vec3 ScaleOf(std::span<const PartScale> scales, std::string_view humanBone) {
    for (const std::string_view side : {"left", "right"}) {
        if (humanBone.starts_with(side)) humanBone.remove_prefix(side.size());
    }
    for (const PartScale& part : scales) {
        if (part.humanBone == humanBone) return part.scale;
    }
    return glm::vec3(1.0f);
}

}  // namespace

void ReshapeBody(AvatarDocument& document, BodyBuild build) {
    const std::span<const PartScale> scales = Scales(build);
    if (scales.empty()) return;
    Skeleton& skeleton = document.skeleton;
    const size_t count = skeleton.Size();
    // Parents come first, so every bone's new joint follows from its parent's.
    std::vector<glm::vec3> oldJoints(count), newJoints(count), boneScales(count);
    for (size_t b = 0; b < count; ++b) {
        const Bone& bone = skeleton[int(b)];
        oldJoints[b] = bone.position;
        boneScales[b] = ScaleOf(scales, bone.humanBone);
        newJoints[b] = bone.parent < 0 ? bone.position
                                       : newJoints[size_t(bone.parent)] +
                                             boneScales[size_t(bone.parent)] *
                                                 (bone.position - oldJoints[size_t(bone.parent)]);
    }
    // The feet keep their size, so their soles stand on the floor again when the ankles are as high.
    const int foot = skeleton.FindHuman("leftFoot");
    const glm::vec3 lift(0.0f, oldJoints[size_t(foot)].y - newJoints[size_t(foot)].y, 0.0f);
    for (size_t b = 0; b < count; ++b) {
        if (skeleton[int(b)].parent >= 0) newJoints[b] += lift;
    }

    for (Mesh& mesh : document.meshes) {
        for (Primitive& primitive : mesh.primitives) {
            for (size_t v = 0; v < primitive.vertices.size(); ++v) {
                Vertex& vertex = primitive.vertices[v];
                glm::vec3 position(0.0f), normal(0.0f), scale(0.0f);
                for (size_t i = 0; i < vertex.influences.bones.size(); ++i) {
                    const float weight = vertex.influences.weights[i];
                    if (weight == 0.0f) continue;
                    const size_t b = vertex.influences.bones[i];
                    position += weight * (newJoints[b] + boneScales[b] * (vertex.position - oldJoints[b]));
                    normal += weight * (vertex.normal / boneScales[b]);
                    scale += weight * boneScales[b];
                }
                vertex.position = position;
                vertex.normal = glm::normalize(normal);
                for (std::vector<glm::vec3>& deltas : primitive.morphDeltas) deltas[v] *= scale;
            }
        }
    }
    for (ColliderGroup& group : document.vrm.colliders) {
        const glm::vec3 scale = boneScales[size_t(group.bone)];
        for (SphereCollider& sphere : group.spheres) {
            sphere.offset *= scale;
            sphere.radius *= (scale.x + scale.y + scale.z) / 3.0f;
        }
    }
    for (size_t b = 0; b < count; ++b) skeleton.SetPosition(int(b), newJoints[b]);
}

}  // namespace kelvaro::avatar
