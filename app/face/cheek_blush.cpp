#include "app/face/cheek_blush.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/face/blush_channel.h"
#include "app/face/cheek_placement.h"
#include "platform/render/material_parameters.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro {
namespace {

// The right oval's half-sizes as the front view sees it, on the built-in avatar's face. The left one is its
// mirror image. Every length here is scaled by the placement's scale on other faces.
constexpr glm::vec2 kBlushRadii{0.019f, 0.0098f};
constexpr int kRings = 8;  // around the middle vertex
constexpr int kSegments = 32;

// Once shown, the oval lies this far off the cheek, its middle a little farther than its rim.
constexpr float kRimLift = 0.0010f;
constexpr float kBulge = 0.0010f;

// At rest the oval is folded: turned upside down about its middle, so that its front faces into the head
// and is culled, at kFoldedSize of its size and a little under the skin. Every shape moves the oval as a
// whole (turned, or scaled about its middle), and Big and Small change its size by less than kFoldedSize,
// so with "Front" at 0 no mix of the other shapes turns it face out again, whatever the face behind it is
// like. "Front" unfolds it: it shows from kFoldedSize / (1 + kFoldedSize) on (about 35), as a thin line
// that opens downwards and upwards into the whole oval at 100.
constexpr float kFoldedSize = 0.55f;
constexpr float kFoldedDepth = 0.0015f;

// The slides turn the ovals over a ball this big under the cheek, so that they keep to it as they move.
constexpr float kBallRadius = 0.067f;

// What the other shapes do at 100.
constexpr float kSlideSideways = 0.008f;
constexpr float kSlideUpDown = 0.006f;
constexpr float kBigScale = 1.4f;
constexpr float kSmallScale = 0.6f;

// sRGB. The texture fades the oval out towards its edge.
constexpr glm::vec4 kBlushColor{0.98f, 0.50f, 0.56f, 0.62f};
constexpr glm::vec4 kBlushShadeColor{0.88f, 0.42f, 0.50f, 1.0f};
constexpr int kTextureWidth = 64;
constexpr int kTextureHeight = 32;

constexpr const char* kBlushObjectName = "SekimenVroid";

struct Layout {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The vertices in oval units (the oval is the unit disc): the middle first, then ring after ring outwards,
// each counter-clockwise as seen from +Z.
std::vector<glm::vec2> OvalPoints() {
    std::vector<glm::vec2> points{glm::vec2(0.0f)};
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const float angle = 2.0f * std::numbers::pi_v<float> * float(segment) / kSegments;
            points.push_back(float(ring) / kRings * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

constexpr std::uint32_t kMiddleVertex = 0;

std::uint32_t RingVertex(int ring, int segment) {
    return std::uint32_t(1 + (ring - 1) * kSegments + segment % kSegments);
}

// The oval shown on the cheek of `side` (+1 right, −1 left): laid onto the cheek as the front view sees it,
// every vertex lifted off the surface. A point the surface does not cover lies as deep as the middle.
Layout ShownOval(float side, const CheekPlacement& placement) {
    const float scale = placement.scale;
    const std::optional<SurfacePoint> atMiddle = placement.surface->Behind(placement.middle);
    const SurfacePoint middle =
        atMiddle.value_or(SurfacePoint{glm::vec3(placement.middle, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f)});
    Layout layout;
    for (const glm::vec2& point : OvalPoints()) {
        // Worked out on the right cheek and mirrored for the left one. The point is mirrored as well, so
        // that on both ovals the vertices run the same way round and one triangle list serves both.
        const glm::vec2 front = placement.middle + point * glm::vec2(side, 1.0f) * kBlushRadii * scale;
        const SurfacePoint onCheek = placement.surface->Behind(front).value_or(
            SurfacePoint{glm::vec3(front, middle.position.z), middle.normal});
        const float height = scale * (kRimLift + kBulge * (1.0f - glm::dot(point, point)));
        const glm::vec3 mirror(side, 1.0f, 1.0f);
        layout.positions.push_back((onCheek.position + onCheek.normal * height) * mirror);
        layout.normals.push_back(onCheek.normal * mirror);
    }
    return layout;
}

// The layout moved as a whole; normals turn with it.
Layout Transformed(const Layout& layout, const glm::mat4& transform) {
    const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
    Layout moved;
    for (size_t i = 0; i < layout.positions.size(); ++i) {
        moved.positions.push_back(glm::vec3(transform * glm::vec4(layout.positions[i], 1.0f)));
        moved.normals.push_back(glm::normalize(normalTransform * layout.normals[i]));
    }
    return moved;
}

// `transform` applied with `point` as its origin.
glm::mat4 About(const glm::vec3& point, const glm::mat4& transform) {
    return glm::translate(glm::mat4(1.0f), point) * transform * glm::translate(glm::mat4(1.0f), -point);
}

// Turns the oval over the ball under the cheek so that its middle travels `distance` towards `direction`.
glm::mat4 Slide(const glm::vec3& middle, const glm::vec3& normal, const glm::vec3& direction, float distance,
                float ballRadius) {
    const glm::vec3 ballCentre = middle - normal * ballRadius;
    const glm::vec3 arm = middle - ballCentre;
    const glm::vec3 axis = glm::normalize(glm::cross(arm, direction));
    return About(ballCentre, glm::rotate(glm::mat4(1.0f), distance / glm::length(arm), axis));
}

glm::mat4 ScaleAbout(const glm::vec3& middle, float scale) {
    return About(middle, glm::scale(glm::mat4(1.0f), glm::vec3(scale)));
}

// Upside down about the middle (mirrored across the plane of the cheek's horizontal and its normal),
// smaller and sunk.
glm::mat4 Fold(const glm::vec3& middle, const glm::vec3& normal, float scale) {
    const glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.0f) - normal * normal.y);
    const glm::mat3 mirror = glm::mat3(1.0f) - 2.0f * glm::outerProduct(up, up);
    return glm::translate(glm::mat4(1.0f), -normal * kFoldedDepth * scale) *
           About(middle, glm::mat4(mirror * kFoldedSize));
}

std::vector<glm::vec2> OvalUvs() {
    std::vector<glm::vec2> uvs;
    for (const glm::vec2& point : OvalPoints()) uvs.push_back({0.5f + 0.5f * point.x, 0.5f - 0.5f * point.y});
    return uvs;  // glTF's v runs down
}

// Counter-clockwise as seen from in front of the face (from −Z); the points run the other way round from
// there.
std::vector<std::uint32_t> OvalTriangles() {
    std::vector<std::uint32_t> indices;
    for (int segment = 0; segment < kSegments; ++segment) {
        indices.insert(indices.end(), {kMiddleVertex, RingVertex(1, segment + 1), RingVertex(1, segment)});
    }
    for (int ring = 1; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const std::uint32_t inner = RingVertex(ring, segment);
            const std::uint32_t innerNext = RingVertex(ring, segment + 1);
            const std::uint32_t outer = RingVertex(ring + 1, segment);
            const std::uint32_t outerNext = RingVertex(ring + 1, segment + 1);
            indices.insert(indices.end(), {inner, innerNext, outerNext, inner, outerNext, outer});
        }
    }
    return indices;
}

// The shape that takes the oval from one layout to the other.
render::BlendShape ShapeBetween(BlushChannel channel, const Layout& from, const Layout& to) {
    render::BlendShape shape{std::string(BlushShapeName(channel)), {}, {}};
    for (size_t i = 0; i < from.positions.size(); ++i) {
        shape.positionDeltas.push_back(to.positions[i] - from.positions[i]);
        shape.normalDeltas.push_back(to.normals[i] - from.normals[i]);
    }
    return shape;
}

render::MeshPtr BuildBlushMesh(std::string_view name, float side, const CheekPlacement& placement) {
    const Layout shown = ShownOval(side, placement);
    const glm::vec3 middle = shown.positions[kMiddleVertex];
    const glm::vec3 normal = shown.normals[kMiddleVertex];
    const float scale = placement.scale;
    const Layout folded = Transformed(shown, Fold(middle, normal, scale));
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = std::string(name);
    mesh->positions = folded.positions;
    mesh->normals = folded.normals;
    mesh->uv0 = OvalUvs();
    mesh->subMeshes = {{OvalTriangles()}};

    mesh->blendShapes.push_back(ShapeBetween(BlushChannel::Front, folded, shown));
    // Each moves the shown oval, so that with "Front" at 100 it lands where the shape takes it.
    const float ball = kBallRadius * scale;
    const std::pair<BlushChannel, glm::mat4> moves[] = {
        {BlushChannel::Up, Slide(middle, normal, {0.0f, 1.0f, 0.0f}, kSlideUpDown * scale, ball)},
        {BlushChannel::Down, Slide(middle, normal, {0.0f, -1.0f, 0.0f}, kSlideUpDown * scale, ball)},
        {BlushChannel::Right, Slide(middle, normal, {1.0f, 0.0f, 0.0f}, kSlideSideways * scale, ball)},
        {BlushChannel::Left, Slide(middle, normal, {-1.0f, 0.0f, 0.0f}, kSlideSideways * scale, ball)},
        {BlushChannel::Big, ScaleAbout(middle, kBigScale)},
        {BlushChannel::Small, ScaleAbout(middle, kSmallScale)},
    };
    for (const auto& [channel, move] : moves) {
        mesh->blendShapes.push_back(ShapeBetween(channel, shown, Transformed(shown, move)));
    }
    mesh->RecalculateBounds();
    return mesh;
}

// White, opaque in the middle and fading out to nothing at the oval's edge; the material tints it.
render::TexturePtr BuildBlushTexture() {
    auto texture = std::make_shared<render::Texture>();
    texture->name = "Sekimen";
    texture->width = kTextureWidth;
    texture->height = kTextureHeight;
    texture->wrapU = texture->wrapV = render::TextureWrap::ClampToEdge;
    for (int y = 0; y < kTextureHeight; ++y) {
        for (int x = 0; x < kTextureWidth; ++x) {
            const glm::vec2 p(2.0f * (float(x) + 0.5f) / kTextureWidth - 1.0f,
                              2.0f * (float(y) + 0.5f) / kTextureHeight - 1.0f);
            const float alpha = 1.0f - SmoothStep(0.25f, 1.0f, glm::length(p));
            texture->rgba.insert(texture->rgba.end(),
                                 {255, 255, 255, std::uint8_t(std::lround(alpha * 255.0f))});
        }
    }
    return texture;
}

render::MaterialPtr BuildBlushMaterial() {
    auto material = std::make_shared<render::Material>();
    material->name = "Sekimen";
    material->shaderName = render::kMToonShader;
    material->renderQueue = -1;  // the transparent queue, after the face
    material->SetFloat("_BlendMode", float(render::BlendMode::Transparent));
    material->SetFloat("_CullMode", float(render::CullMode::Back));
    material->SetFloat("_OutlineWidthMode", 0.0f);
    material->SetColor("_Color", kBlushColor);
    material->SetColor("_ShadeColor", kBlushShadeColor);
    material->SetFloat("_ShadeToony", 0.9f);
    material->SetFloat("_ShadeShift", -0.1f);
    material->textures["_MainTex"] = BuildBlushTexture();
    return material;
}

void AddBlush(Scene& scene, GameObject& parent, std::string_view name, const render::MeshPtr& mesh,
              const render::Material& material) {
    GameObject& object = scene.CreateObject(std::string(name), &parent);
    auto& renderer = object.AddComponent<render::SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {std::make_shared<render::Material>(material)};
    renderer.shadowCastingMode = render::ShadowCastingMode::Off;
}

}  // namespace

CheekBlushTemplate::CheekBlushTemplate()
    : rightMesh_(BuildBlushMesh(kCheekBlushRightName, 1.0f, BuiltInCheekPlacement())),
      leftMesh_(BuildBlushMesh(kCheekBlushLeftName, -1.0f, BuiltInCheekPlacement())),
      material_(BuildBlushMaterial()) {}

GameObject& CheekBlushTemplate::Instantiate(Scene& scene) const {
    return Instantiate(scene, rightMesh_, leftMesh_);
}

GameObject& CheekBlushTemplate::Instantiate(Scene& scene, const CheekPlacement& placement) const {
    return Instantiate(scene, BuildBlushMesh(kCheekBlushRightName, 1.0f, placement),
                       BuildBlushMesh(kCheekBlushLeftName, -1.0f, placement));
}

GameObject& CheekBlushTemplate::Instantiate(Scene& scene, const render::MeshPtr& right,
                                            const render::MeshPtr& left) const {
    GameObject& blush = scene.CreateObject(kBlushObjectName);
    AddBlush(scene, blush, kCheekBlushRightName, right, *material_);
    AddBlush(scene, blush, kCheekBlushLeftName, left, *material_);
    return blush;
}

}  // namespace kelvaro
