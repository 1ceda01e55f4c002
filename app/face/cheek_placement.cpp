#include "app/face/cheek_placement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace kelvaro {
namespace {

// The built-in avatar's right cheek, in the head bone's space: under the oval its front surface stays
// within about a millimetre of this ellipsoid.
constexpr glm::vec3 kCheekCentre{-0.2291f, 0.0869f, -0.0426f};
constexpr glm::vec3 kCheekRadii{0.2936f, 0.1054f, 0.0969f};
// Its right eye, where the eyelids close, and the oval's middle in the front view.
constexpr glm::vec3 kBuiltInEye{0.0362f, 0.1084f, -0.0831f};
constexpr glm::vec2 kBuiltInMiddle{0.043f, 0.076f};
// On other faces the middle lies as far outside and below the eye, in eye distances from the face's
// middle (the built-in avatar's and a big-eyed one's own blush art agree on about these).
constexpr float kMiddleOutward = 1.25f;
constexpr float kMiddleBelow = 0.9f;
// The eyes' guess from the face mesh's bounds, as shares of its half width and of its height from below.
constexpr float kGuessedEyeOutward = 0.33f;
constexpr float kGuessedEyeHeight = 0.4f;
// How far around the middle, in scaled metres, the face's triangles are kept for the rays: the largest
// oval with its slides.
constexpr float kReach = 0.05f;

class EllipsoidCheek final : public CheekSurface {
public:
    EllipsoidCheek(glm::vec3 centre, glm::vec3 radii) : centre_(centre), radii_(radii) {}

    std::optional<SurfacePoint> Behind(glm::vec2 front) const override {
        const glm::vec2 q = (front - glm::vec2(centre_)) / glm::vec2(radii_);
        const float depth = std::sqrt(std::max(1.0f - glm::dot(q, q), 0.0f));
        const glm::vec3 onCheek(front, centre_.z - radii_.z * depth);
        return SurfacePoint{onCheek, glm::normalize((onCheek - centre_) / (radii_ * radii_))};
    }

private:
    glm::vec3 centre_;
    glm::vec3 radii_;
};

struct Triangle {
    glm::vec3 a, b, c;
    glm::vec3 na, nb, nc;
};

// The face mesh's triangles near the cheek; a ray from in front (from −Z) meets the nearest.
class MeshCheek final : public CheekSurface {
public:
    explicit MeshCheek(std::vector<Triangle> triangles) : triangles_(std::move(triangles)) {}

    std::optional<SurfacePoint> Behind(glm::vec2 front) const override {
        std::optional<SurfacePoint> nearest;
        float nearestZ = std::numeric_limits<float>::infinity();
        for (const Triangle& t : triangles_) {
            // Barycentric coordinates of the front point in the triangle as the front view sees it.
            const glm::vec2 ab = glm::vec2(t.b - t.a);
            const glm::vec2 ac = glm::vec2(t.c - t.a);
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < 1e-12f) continue;
            const glm::vec2 ap = front - glm::vec2(t.a);
            const float v = (ap.x * ac.y - ap.y * ac.x) / area;
            const float w = (ab.x * ap.y - ab.y * ap.x) / area;
            const float u = 1.0f - v - w;
            if (u < 0.0f || v < 0.0f || w < 0.0f) continue;
            const float z = u * t.a.z + v * t.b.z + w * t.c.z;
            if (z >= nearestZ) continue;
            nearestZ = z;
            glm::vec3 normal = u * t.na + v * t.nb + w * t.nc;
            if (glm::length(normal) < 1e-6f) normal = glm::cross(t.b - t.a, t.c - t.a);
            normal = glm::normalize(normal);
            if (normal.z > 0.0f) normal = -normal;  // out of the face, towards the front
            nearest = SurfacePoint{glm::vec3(front, z), normal};
        }
        return nearest;
    }

private:
    std::vector<Triangle> triangles_;
};

// The face mesh's vertices and normals in the head bone's space, as the mesh stands now.
struct HeadSpaceMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

HeadSpaceMesh ToHeadSpace(const render::SkinnedMeshRenderer& face, const Transform& head) {
    const render::Mesh& mesh = *face.mesh;
    const glm::mat4 toHead = head.worldToLocalMatrix();
    const glm::mat4 unskinned = toHead * face.gameObject().transform().localToWorldMatrix();
    std::vector<glm::mat4> jointToHead;
    const bool skinned = mesh.IsSkinned() && face.bones.size() == mesh.bindPoses.size();
    if (skinned) {
        for (size_t j = 0; j < face.bones.size(); ++j) {
            const GameObject* bone = face.bones[j].Get();
            jointToHead.push_back(bone != nullptr
                                      ? toHead * bone->transform().localToWorldMatrix() * mesh.bindPoses[j]
                                      : unskinned);
        }
    }
    HeadSpaceMesh out;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::mat4 m = unskinned;
        if (skinned) {
            m = glm::mat4(0.0f);
            for (int k = 0; k < 4; ++k) m += mesh.weights[i][k] * jointToHead[mesh.joints[i][k]];
        }
        out.positions.push_back(glm::vec3(m * glm::vec4(mesh.positions[i], 1.0f)));
        const glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f);
        out.normals.push_back(glm::mat3(m) * normal);
    }
    return out;
}

bool IsEyeClosingShape(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("blink") != std::string::npos || name.find("eye_close") != std::string::npos;
}

// Where the right eyelids move as the eyes close: the mean of the right side's vertices, each counted by
// how far the closing shapes move it. None without such shapes.
std::optional<glm::vec3> EyelidsOfRightEye(const render::Mesh& mesh, const HeadSpaceMesh& inHead) {
    glm::vec3 sum(0.0f);
    float total = 0.0f;
    for (const render::BlendShape& shape : mesh.blendShapes) {
        if (!IsEyeClosingShape(shape.name) || shape.positionDeltas.size() != inHead.positions.size())
            continue;
        for (size_t i = 0; i < inHead.positions.size(); ++i) {
            const float moved = glm::length(shape.positionDeltas[i]);
            if (inHead.positions[i].x <= 0.0f || moved < 1e-5f) continue;
            sum += moved * inHead.positions[i];
            total += moved;
        }
    }
    if (total <= 0.0f) return std::nullopt;
    return sum / total;
}

glm::vec3 EyeGuessedFromBounds(const HeadSpaceMesh& inHead) {
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const glm::vec3& p : inHead.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const float halfWidth = 0.5f * (high.x - low.x);
    return {kGuessedEyeOutward * halfWidth, low.y + kGuessedEyeHeight * (high.y - low.y), low.z};
}

std::vector<Triangle> TrianglesNear(const render::Mesh& mesh, const HeadSpaceMesh& inHead, glm::vec2 middle,
                                    float reach) {
    std::vector<Triangle> near;
    for (const render::SubMesh& sub : mesh.subMeshes) {
        for (size_t t = 0; t + 2 < sub.indices.size(); t += 3) {
            const std::uint32_t i = sub.indices[t], j = sub.indices[t + 1], k = sub.indices[t + 2];
            const glm::vec3 &a = inHead.positions[i], &b = inHead.positions[j], &c = inHead.positions[k];
            const glm::vec2 low = glm::min(glm::min(glm::vec2(a), glm::vec2(b)), glm::vec2(c));
            const glm::vec2 high = glm::max(glm::max(glm::vec2(a), glm::vec2(b)), glm::vec2(c));
            if (high.x < middle.x - reach || low.x > middle.x + reach || high.y < middle.y - reach ||
                low.y > middle.y + reach) {
                continue;
            }
            near.push_back({a, b, c, inHead.normals[i], inHead.normals[j], inHead.normals[k]});
        }
    }
    return near;
}

}  // namespace

CheekPlacement BuiltInCheekPlacement() {
    return {kBuiltInMiddle, 1.0f, std::make_shared<EllipsoidCheek>(kCheekCentre, kCheekRadii)};
}

CheekPlacement FitCheekPlacement(const render::SkinnedMeshRenderer& face, const Transform& head,
                                 const std::optional<EyeBones>& eyeBones) {
    if (face.mesh == nullptr || face.mesh->positions.empty()) return BuiltInCheekPlacement();
    const render::Mesh& mesh = *face.mesh;
    const HeadSpaceMesh inHead = ToHeadSpace(face, head);
    glm::vec3 eye;
    if (const std::optional<glm::vec3> eyelids = EyelidsOfRightEye(mesh, inHead)) {
        eye = *eyelids;
    } else if (eyeBones) {
        eye = 0.5f * (eyeBones->right + glm::vec3(-eyeBones->left.x, eyeBones->left.y, eyeBones->left.z));
    } else {
        eye = EyeGuessedFromBounds(inHead);
    }
    const float eyeOutward = std::abs(eye.x);
    if (eyeOutward < 1e-4f) return BuiltInCheekPlacement();
    CheekPlacement placement;
    placement.scale = eyeOutward / kBuiltInEye.x;
    placement.middle = {kMiddleOutward * eyeOutward, eye.y - kMiddleBelow * eyeOutward};
    auto onMesh =
        std::make_shared<MeshCheek>(TrianglesNear(mesh, inHead, placement.middle, kReach * placement.scale));
    if (onMesh->Behind(placement.middle)) {
        placement.surface = std::move(onMesh);
    } else {
        const glm::vec3 eyeAtRight(eyeOutward, eye.y, eye.z);
        placement.surface = std::make_shared<EllipsoidCheek>(
            eyeAtRight + placement.scale * (kCheekCentre - kBuiltInEye), placement.scale * kCheekRadii);
    }
    return placement;
}

}  // namespace kelvaro
