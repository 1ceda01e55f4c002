// The cheek-blush asset: what a copy holds, and what its blend shapes do to the ovals (deformed by the
// renderer's own CPU path).
#include "app/face/cheek_blush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/deformation.h"
#include "platform/render/material_parameters.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::testing {
namespace {

// The tests below rely on "Front" being first: the others are taken as everything after it.
const std::vector<std::string> kShapeOrder{"Front", "Up", "Down", "Right", "Left", "Big", "Small"};

struct Deformed {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

// The mesh with these weights (0–100) on its shapes, by name; the others at 0.
Deformed Deform(const render::Mesh& mesh, const std::vector<std::pair<std::string, float>>& weights) {
    // Weights are stored by shape index, with 0 for shapes not named. Each name must exist on the
    // mesh, because the index found is used without a check.
    std::vector<float> all(mesh.blendShapes.size(), 0.0f);
    for (const auto& [name, weight] : weights) all[size_t(mesh.GetBlendShapeIndex(name))] = weight;
    render::ActiveMorphs morphs;
    morphs.Collect(all, all.size());
    // Both outputs get their full size, one entry per vertex, before the job is built on them. Run
    // then fills them in.
    Deformed out{std::vector<glm::vec3>(mesh.vertexCount()), std::vector<glm::vec3>(mesh.vertexCount())};
    const render::CpuDeformJob job{&mesh, mesh.normals, &morphs, {}, out.positions, out.normals};
    EXPECT_TRUE(job.Validate());
    job.Run();
    return out;
}

struct Facing {
    int outward = 0;  // triangles whose front (counter-clockwise) side faces away from the cheek
    // Triangles too small to count are in neither number, so the two may add up to less than the
    // mesh's triangle count.
    int inward = 0;
};

// Triangles smaller than a hundredth of a square millimetre draw no pixel worth counting.
Facing CountFacing(const render::Mesh& mesh, const Deformed& d) {
    Facing facing;
    const std::vector<std::uint32_t>& indices = mesh.subMeshes.at(0).indices;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3& a = d.positions[indices[t]];
        // The cross product points out of the side on which the corners run counter-clockwise, and
        // its length is twice the area. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), an area of
        // a half.
        const glm::vec3 front = glm::cross(d.positions[indices[t + 1]] - a, d.positions[indices[t + 2]] - a);
        if (glm::length(front) * 0.5f < 1e-8f) continue;
        // The deformed normals of the three corners say which way is away from the cheek. The sum
        // needs no normalising, because only the sign of the dot product is used.
        const glm::vec3 out = d.normals[indices[t]] + d.normals[indices[t + 1]] + d.normals[indices[t + 2]];
        (glm::dot(front, out) > 0.0f ? facing.outward : facing.inward)++;
    }
    return facing;
}

// A plain average of the vertices, not weighted by area, so it is meant for comparing deformations
// of the same mesh.
glm::vec3 Middle(const Deformed& d) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : d.positions) sum += p;
    return sum / float(d.positions.size());
}

// The extent along X only. It starts from the first vertex, so the mesh must have at least one.
float Width(const Deformed& d) {
    float low = d.positions.front().x;
    float high = low;
    for (const glm::vec3& p : d.positions) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
    }
    return high - low;
}

TEST(CheekBlush, ACopyHoldsTwoBlushMeshesWithTheShapesInOrder) {
    Scene scene;
    const CheekBlushTemplate asset;
    GameObject& copy = asset.Instantiate(scene);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(copy.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_EQ(copy.childCount(), 2u);
    for (std::string_view name : {kCheekBlushRightName, kCheekBlushLeftName}) {
        const GameObject* blush = copy.FindChild(name);
        ASSERT_NE(blush, nullptr) << name;
        const auto* renderer = blush->GetComponent<render::SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr) << name;
        std::vector<std::string> shapes;
        for (const render::BlendShape& shape : renderer->mesh->blendShapes) shapes.push_back(shape.name);
        EXPECT_EQ(shapes, kShapeOrder) << name;
        ASSERT_EQ(renderer->materials.size(), 1u);
        EXPECT_EQ(render::BlendModeOf(*renderer->materials[0]), render::BlendMode::Transparent);
        EXPECT_EQ(renderer->shadowCastingMode, render::ShadowCastingMode::Off);
    }
}

TEST(CheekBlush, CopiesShareTheMeshesButEachHasItsOwnMaterials) {
    Scene scene;
    const CheekBlushTemplate asset;
    const auto rendererOf = [](const GameObject& copy, std::string_view name) {
        return copy.FindChild(name)->GetComponent<render::SkinnedMeshRenderer>();
    };
    const GameObject& first = asset.Instantiate(scene);
    const GameObject& second = asset.Instantiate(scene);
    for (std::string_view name : {kCheekBlushRightName, kCheekBlushLeftName}) {
        // Shared means the very same mesh object, while the materials must be different objects,
        // so a change to one copy's material cannot show on another copy.
        EXPECT_EQ(rendererOf(first, name)->mesh, rendererOf(second, name)->mesh);
        EXPECT_NE(rendererOf(first, name)->materials[0], rendererOf(second, name)->materials[0]);
    }
    // The two cheeks of a single copy do not share a material either.
    EXPECT_NE(rendererOf(first, kCheekBlushRightName)->materials[0],
              rendererOf(first, kCheekBlushLeftName)->materials[0]);
}

// With "Front" at 0 the ovals face into the head (culled) whatever the other shapes are at; at 100 they
// face out, whole.
// A big round face twice the built-in avatar's size, as a placement fitted to it would describe it.
class RoundFace final : public CheekSurface {
public:
    std::optional<SurfacePoint> Behind(glm::vec2 front) const override {
        const glm::vec2 offset = front - glm::vec2(kCentre);
        if (glm::dot(offset, offset) >= kRadius * kRadius) return std::nullopt;
        const glm::vec3 onFace(front, kCentre.z - std::sqrt(kRadius * kRadius - glm::dot(offset, offset)));
        return SurfacePoint{onFace, glm::normalize(onFace - kCentre)};
    }

private:
    static constexpr glm::vec3 kCentre{0.0f, 0.2f, 0.0f};
    static constexpr float kRadius = 0.25f;
};

// The blush meshes of the template (the built-in avatar's face) and of a copy shaped for the round face.
class BlushMeshes : public ::testing::TestWithParam<bool> {
protected:
    std::vector<const render::Mesh*> Meshes() {
        if (!GetParam()) return {&asset.rightMesh(), &asset.leftMesh()};
        const CheekPlacement placement{{0.09f, 0.085f}, 2.0f, std::make_shared<RoundFace>()};
        const GameObject& copy = asset.Instantiate(scene, placement);
        std::vector<const render::Mesh*> meshes;
        for (std::string_view name : {kCheekBlushRightName, kCheekBlushLeftName}) {
            meshes.push_back(copy.FindChild(name)->GetComponent<render::SkinnedMeshRenderer>()->mesh.get());
        }
        return meshes;
    }

    Scene scene;
    const CheekBlushTemplate asset;
};

INSTANTIATE_TEST_SUITE_P(BuiltInAndFitted, BlushMeshes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "FittedToARoundFace" : "BuiltInFace";
                         });

TEST_P(BlushMeshes, ShowsOnlyAsFrontRises) {
    const std::vector<std::string> others(kShapeOrder.begin() + 1, kShapeOrder.end());
    for (const render::Mesh* mesh : Meshes()) {
        for (unsigned mix = 0; mix < (1u << others.size()); ++mix) {
            std::vector<std::pair<std::string, float>> weights;
            for (size_t i = 0; i < others.size(); ++i) {
                if (mix & (1u << i)) weights.push_back({others[i], 100.0f});
            }
            const Facing atRest = CountFacing(*mesh, Deform(*mesh, weights));
            EXPECT_EQ(atRest.outward, 0) << mesh->name << " at rest, mix " << mix;
            weights.push_back({"Front", 100.0f});
            const Facing shown = CountFacing(*mesh, Deform(*mesh, weights));
            EXPECT_EQ(shown.inward, 0) << mesh->name << " shown, mix " << mix;
            EXPECT_EQ(size_t(shown.outward) * 3, mesh->subMeshes[0].indices.size()) << mesh->name;
        }
        const Facing halfway = CountFacing(*mesh, Deform(*mesh, {{"Front", 50.0f}}));
        EXPECT_EQ(halfway.inward, 0) << mesh->name;
        EXPECT_GT(halfway.outward, 0) << mesh->name;
    }
}

TEST(CheekBlush, EachOvalSitsOnTheCheekOfItsSideAsTheOthersMirrorImage) {
    const CheekBlushTemplate asset;
    // Compared with "Front" fully up, the state in which the ovals are seen.
    const Deformed right = Deform(asset.rightMesh(), {{"Front", 100.0f}});
    const Deformed left = Deform(asset.leftMesh(), {{"Front", 100.0f}});
    // In the head bone's space: in front (−Z) of the head and above it, the right cheek at +X.
    const glm::vec3 middle = Middle(right);
    EXPECT_GT(middle.x, 0.02f);
    EXPECT_GT(middle.y, 0.05f);
    EXPECT_LT(middle.z, -0.05f);
    ASSERT_EQ(left.positions.size(), right.positions.size());
    for (const glm::vec3& p : left.positions) {
        const glm::vec3 mirrored(-p.x, p.y, p.z);
        // Starts at a whole metre, far above the limit. The nearest vertex is searched for because
        // the two meshes need not list their vertices in the same order.
        float nearest = 1.0f;
        for (const glm::vec3& q : right.positions) nearest = std::min(nearest, glm::distance(mirrored, q));
        EXPECT_LT(nearest, 1e-6f);
    }
}

TEST_P(BlushMeshes, ThePlacementShapesMoveBothOvalsTheSameWay) {
    struct Case {
        const char* shape;
        glm::vec3 direction;  // of the move of the oval's middle; none for the size shapes
        float widthRatio;     // lower bound (above 1) or upper bound (below 1) of the width's change
    };
    const Case cases[] = {
        {"Right", {1, 0, 0}, 1.0f}, {"Left", {-1, 0, 0}, 1.0f}, {"Up", {0, 1, 0}, 1.0f},
        {"Down", {0, -1, 0}, 1.0f}, {"Big", {0, 0, 0}, 1.3f},   {"Small", {0, 0, 0}, 0.7f},
    };
    for (const render::Mesh* mesh : Meshes()) {
        const Deformed shown = Deform(*mesh, {{"Front", 100.0f}});
        for (const Case& c : cases) {
            const Deformed moved = Deform(*mesh, {{"Front", 100.0f}, {c.shape, 100.0f}});
            const glm::vec3 move = Middle(moved) - Middle(shown);
            const float ratio = Width(moved) / Width(shown);
            if (c.direction != glm::vec3(0.0f)) {
                // At least half a centimetre, mostly in its direction (the rest follows the cheek's curve).
                EXPECT_GT(glm::dot(move, c.direction), 0.005f) << mesh->name << " " << c.shape;
                EXPECT_GT(glm::dot(glm::normalize(move), c.direction), 0.6f) << mesh->name << " " << c.shape;
                EXPECT_NEAR(ratio, 1.0f, 0.2f) << mesh->name << " " << c.shape;
            } else if (c.widthRatio > 1.0f) {
                EXPECT_GT(ratio, c.widthRatio) << mesh->name << " " << c.shape;
            } else {
                EXPECT_LT(ratio, c.widthRatio) << mesh->name << " " << c.shape;
            }
        }
    }
}

}  // namespace
}  // namespace kelvaro::testing
