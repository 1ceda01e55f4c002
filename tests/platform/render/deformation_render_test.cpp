// Blend shapes and skinning on screen: both move the mesh, and the GPU and CPU paths agree.
#include <gtest/gtest.h>

#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

class DeformationRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        floor->gameObject().SetActive(false);
    }

    // A sphere whose shape "Tall" (or `parts` shapes sharing the move) lifts its upper half by 0.4 m.
    SkinnedMeshRenderer& AddMorphingBall(int parts = 1) {
        Mesh mesh = MakeSphere(0.3f, 32, 16);
        for (int i = 0; i < parts; ++i) {
            BlendShape shape{"Tall" + std::to_string(i), {}, {}};
            for (const glm::vec3& p : mesh.positions)
                shape.positionDeltas.push_back({0.0f, p.y > 0.0f ? 0.4f / float(parts) : 0.0f, 0.0f});
            mesh.blendShapes.push_back(std::move(shape));
        }
        return AddObject<SkinnedMeshRenderer>("Ball", std::move(mesh), MakeMToon({0.9f, 0.4f, 0.3f, 1.0f}),
                                              {0.0f, 0.6f, 0.0f});
    }

    struct TwoBoneCapsule {
        SkinnedMeshRenderer& body;
        GameObject& root;
        GameObject& upper;
    };
    // A capsule 1.2 m tall: the lower half follows the root bone, the upper half the bone at 0.6 m. Its
    // tangents run up its axis.
    TwoBoneCapsule AddTwoBoneCapsule(MaterialPtr material) {
        Mesh mesh = MakeCapsule(0.15f, 1.2f, 24, 12);
        mesh.bindPoses = {glm::mat4(1.0f),
                          glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.6f, 0)))};
        for (const glm::vec3& p : mesh.positions) {
            const float upper = glm::clamp((p.y - 0.5f) / 0.2f, 0.0f, 1.0f);
            mesh.joints.push_back({0, 1, 0, 0});
            mesh.weights.push_back({1.0f - upper, upper, 0.0f, 0.0f});
            mesh.tangents.push_back({0.0f, 1.0f, 0.0f, 1.0f});
        }
        auto& body = AddObject<SkinnedMeshRenderer>("Body", std::move(mesh), std::move(material));
        GameObject& root = scene.CreateObject("Root", &body.gameObject());
        GameObject& upper = scene.CreateObject("Upper", &root);
        upper.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        body.bones = {&root, &upper};
        return {body, root, upper};
    }

    // Rows of the picture, from the top, above which nothing of the (reddish) mesh shows.
    static int TopOfMesh(const Texture& picture) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Rgba p = PixelAt(picture, x, y);
                if (p.r > p.b + 60.0) return y;
            }
        }
        return picture.height;
    }
};

TEST_F(DeformationRenderTest, BlendShapeWeightMovesTheMeshInProportion) {
    auto& ball = AddMorphingBall();
    const int rest = TopOfMesh(Render("weight-0"));
    ball.SetBlendShapeWeight(0, 50.0f);
    const int half = TopOfMesh(Render("weight-50"));
    ball.SetBlendShapeWeight(0, 100.0f);
    const Texture full = Render("weight-100");
    const int top = TopOfMesh(full);
    const int liftPixels = int(ToPixel({0.0f, 0.9f, 0.0f}).y - ToPixel({0.0f, 1.3f, 0.0f}).y);
    EXPECT_NEAR(rest - top, liftPixels, 3);
    EXPECT_NEAR(rest - half, liftPixels / 2, 3);

    renderer().settings().deformation = DeformationPath::Cpu;
    EXPECT_LT(MeanDifference(Render("weight-100-cpu"), full), 0.3) << "the CPU path draws the same";
}

TEST_F(DeformationRenderTest, ManyActiveShapesFallBackToTheCpuWithTheSameResult) {
    auto& one = AddMorphingBall();
    one.SetBlendShapeWeight(0, 100.0f);
    const Texture single = Render("one-shape");
    scene.Destroy(one.gameObject());
    auto& many = AddMorphingBall(40);  // more active shapes than the vertex shader takes
    for (int i = 0; i < 40; ++i) many.SetBlendShapeWeight(i, 100.0f);
    EXPECT_LT(MeanDifference(Render("forty-shapes"), single), 0.3);
}

TEST_F(DeformationRenderTest, VerticesFollowTheirBone) {
    auto [body, root, upper] = AddTwoBoneCapsule(MakeMToon({0.9f, 0.4f, 0.3f, 1.0f}));

    const auto reddish = [](const Texture& picture, const glm::vec2& at) {
        const Rgba p = PixelAt(picture, int(at.x), int(at.y));
        return p.r > p.b + 60.0;
    };
    const glm::vec2 tip = ToPixel({0.45f, 0.6f, 0.0f});  // where the upper half lies when bent over to +X
    const Texture straight = Render("straight");
    EXPECT_FALSE(reddish(straight, tip));

    upper.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    const Texture bent = Render("bent");
    EXPECT_TRUE(reddish(bent, tip));
    EXPECT_LT(TopOfMesh(straight) + 20, TopOfMesh(bent)) << "the top is no longer up";

    renderer().settings().deformation = DeformationPath::Cpu;
    EXPECT_LT(MeanDifference(Render("bent-cpu"), bent), 0.3);

    upper.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    root.transform().SetLocalPosition({-0.5f, 0.0f, 0.0f});  // the whole body follows the root bone
    renderer().settings().deformation = DeformationPath::Automatic;
    const Texture moved = Render("moved");
    EXPECT_TRUE(reddish(moved, ToPixel({-0.5f, 0.3f, 0.0f})));
    EXPECT_FALSE(reddish(moved, ToPixel({0.0f, 0.3f, 0.0f})));
}

TEST_F(DeformationRenderTest, NormalMapsTurnWithTheSkinOnBothPaths) {
    // The normal map leans every normal far towards the tangent, up the capsule's axis.
    auto material = MakeStandard({0.9f, 0.4f, 0.3f, 1.0f});
    material->textures["_BumpMap"] = MakeTexture(1, 1, {{128, 240, 150, 255}});
    material->textures["_BumpMap"]->srgb = false;
    auto capsule = AddTwoBoneCapsule(material);
    capsule.upper.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    const Texture gpu = Render("normal-map-bent");
    renderer().settings().deformation = DeformationPath::Cpu;
    EXPECT_LT(MeanDifference(Render("normal-map-bent-cpu"), gpu), 0.3);
}

}  // namespace
}  // namespace kelvaro::render::testing
