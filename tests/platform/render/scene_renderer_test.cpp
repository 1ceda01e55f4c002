// Pictures from the renderer: textures, transparency and alpha, draw order, what is drawn as renderers are
// enabled, hidden and destroyed, and invalid requests.
#include <gtest/gtest.h>

#include "platform/render/material_parameters.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_registry.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/log_capture.h"

namespace kelvaro::render::testing {
namespace {

using kelvaro::testing::LogCapture;

// Adds nothing to the fixture but a suite name of its own.
class SceneRendererTest : public RenderTest {};

TEST_F(SceneRendererTest, TexturedQuadShowsItsTexture) {
    // A 2 x 2 texture: red, green on top; blue, yellow below. Unlit, so colours come out unchanged.
    auto material = MakeStandard(glm::vec4(1.0f));
    material->shaderName = "VRM/UnlitTexture";
    material->textures["_MainTex"] =
        MakeTexture(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}});
    // The camera looks straight at the panel's centre, so the four texels meet in the middle of
    // the picture.
    AddPanel("Quad", material, {0.0f, 0.7f, 0.0f}, 1.6f);
    floor->gameObject().SetActive(false);

    const Texture picture = Render("quad");
    const int w = picture.width;
    const int h = picture.height;
    // 15 pixels to each side of the seams falls well inside one texel. Checking all four corners
    // also catches a texture that is mirrored or upside down.
    const Rgba topLeft = PixelAt(picture, w / 2 - 15, h / 2 - 15);
    const Rgba topRight = PixelAt(picture, w / 2 + 15, h / 2 - 15);
    const Rgba bottomLeft = PixelAt(picture, w / 2 - 15, h / 2 + 15);
    const Rgba bottomRight = PixelAt(picture, w / 2 + 15, h / 2 + 15);
    EXPECT_GT(topLeft.r, 240);
    EXPECT_LT(topLeft.g, 15);
    EXPECT_GT(topRight.g, 240);
    EXPECT_LT(topRight.r, 15);
    EXPECT_GT(bottomLeft.b, 240);
    EXPECT_LT(bottomLeft.r, 15);
    EXPECT_GT(bottomRight.r, 240);
    EXPECT_GT(bottomRight.g, 240);
}

TEST_F(SceneRendererTest, TransparentBackgroundHasAlphaZeroAroundAnOpaqueObject) {
    // The background has a colour although its alpha is 0, so the checks below tell alpha and
    // colour apart.
    camera->clearColor = Color{0.3f, 0.6f, 0.9f, 0.0f};
    // Opaque mode writes full alpha even where the texture itself is half see-through.
    auto material = MakeMToon({1.0f, 0.8f, 0.7f, 1.0f});
    material->textures["_MainTex"] = MakeTexture(1, 1, {{255, 255, 255, 128}});
    AddObject("Ball", MakeSphere(0.4f), material, {0.0f, 0.7f, 0.0f});
    const Texture picture = Render("transparent");
    // The four corners of the default 180 x 240 picture. The shadow floor stays on in this scene,
    // so it must not add alpha there either.
    for (const auto& [x, y] : {std::pair{0, 0}, {179, 0}, {0, 239}, {179, 239}}) {
        EXPECT_EQ(PixelAt(picture, x, y).a, 0.0) << x << ", " << y;
    }
    const glm::vec2 center = ToPixel({0.0f, 0.7f, 0.0f});
    // The mean is exactly 255 only if each of the 400 pixels is fully opaque.
    EXPECT_EQ(MeanColor(picture, {int(center.x) - 10, int(center.y) - 10, 20, 20}).a, 255.0);
}

TEST_F(SceneRendererTest, SemiTransparentLayersAddUpTheirAlpha) {
    camera->clearColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    floor->gameObject().SetActive(false);
    auto red = MakeStandard({1.0f, 0.0f, 0.0f, 0.5f});
    red->shaderName = "VRM/UnlitTransparent";
    auto blue = MakeStandard({0.0f, 0.0f, 1.0f, 0.5f});
    blue->shaderName = "VRM/UnlitTransparent";
    // Panels are 0.8 wide: red spans x from -0.15 to 0.65 and blue from -0.65 to 0.15. So x = 0.5
    // shows red alone, -0.5 blue alone, and 0 both.
    AddPanel("Front", red, {0.25f, 0.7f, 0.5f});
    AddPanel("Back", blue, {-0.25f, 0.7f, 0.0f});
    const Texture picture = Render("layers");
    const Rgba front =
        PixelAt(picture, int(ToPixel({0.5f, 0.7f, 0.5f}).x), int(ToPixel({0.5f, 0.7f, 0.5f}).y));
    const Rgba back =
        PixelAt(picture, int(ToPixel({-0.5f, 0.7f, 0.0f}).x), int(ToPixel({-0.5f, 0.7f, 0.0f}).y));
    const glm::vec2 both = ToPixel({0.0f, 0.7f, 0.5f});
    const Rgba overlap = PixelAt(picture, int(both.x), int(both.y));
    // One layer of alpha 0.5 gives 127.5 of 255, and two give 0.75 * 255 = 191.25.
    EXPECT_NEAR(front.a, 128.0, 3.0);
    EXPECT_NEAR(back.a, 128.0, 3.0);
    EXPECT_NEAR(overlap.a, 191.0, 3.0) << "alpha over alpha: 1 - (1 - 0.5)^2, no hole";
    // The layer covers its pixel by half, yet red reads as full: a colour still multiplied by its
    // alpha would come back darker.
    EXPECT_GT(front.r, 250.0) << "straight colour comes back unchanged";
    // Red lies over blue: in linear light red carries 2/3 of the colour in the overlap.
    EXPECT_GT(overlap.r, overlap.b + 40.0);
}

TEST_F(SceneRendererTest, TransparentSurfacesDrawFarthestFirstWhateverTheirOrder) {
    floor->gameObject().SetActive(false);
    // Builds the same two panels in either order and returns the colour where they overlap. Both
    // materials fall into the same queue, so distance has to decide which is drawn first.
    const auto overlapColor = [&](bool frontFirst, const std::string& label) {
        Scene& s = scene;
        for (const char* name : {"Front", "Back"}) {
            // The second call finds the panels of the first; left in the scene, they would add two
            // more layers. On the first call there are none to find.
            if (GameObject* old = s.Find(name)) s.Destroy(*old);
        }
        auto red = MakeStandard({1.0f, 0.0f, 0.0f, 0.6f});
        red->shaderName = "VRM/UnlitTransparent";
        auto blue = MakeStandard({0.0f, 0.0f, 1.0f, 0.6f});
        blue->shaderName = "VRM/UnlitTransparent";
        if (frontFirst) AddPanel("Front", red, {0.0f, 0.7f, 0.5f});
        AddPanel("Back", blue, {0.0f, 0.7f, 0.0f});
        if (!frontFirst) AddPanel("Front", red, {0.0f, 0.7f, 0.5f});
        const Texture picture = Render(label);
        // Column 90 is the middle of the picture, where panels at x = 0 land because the camera
        // stands at x = 0 too.
        return PixelAt(picture, 90, int(ToPixel({0.0f, 0.7f, 0.5f}).y));
    };
    const Rgba a = overlapColor(true, "front-added-first");
    const Rgba b = overlapColor(false, "back-added-first");
    // With red in front, it adds 0.6 and blue 0.6 * 0.4 = 0.24; drawn in the wrong order, blue
    // would win by the same margin. The next two checks then require the same colour from both
    // orders.
    EXPECT_GT(a.r, a.b + 30.0);
    EXPECT_NEAR(a.r, b.r, 2.0);
    EXPECT_NEAR(a.b, b.b, 2.0);
}

TEST_F(SceneRendererTest, CutoutDropsTexelsBelowTheThreshold) {
    camera->clearColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    floor->gameObject().SetActive(false);
    auto material = MakeMToon({1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_BlendMode", 1.0f);
    // 0.5 is 127.5 of 255, so the texel of alpha 100 is dropped and the one of 200 kept.
    material->SetFloat("_Cutoff", 0.5f);
    // Left half nearly see-through, right half solid.
    material->textures["_MainTex"] = MakeTexture(2, 1, {{255, 255, 255, 100}, {255, 255, 255, 200}});
    // One unit wide, with the seam between the texels at x = 0; the samples at -0.3 and 0.3 lie
    // inside one texel each.
    AddPanel("Panel", material, {0.0f, 0.7f, 0.0f}, 1.0f);
    const Texture picture = Render("cutout");
    const int y = int(ToPixel({0.0f, 0.7f, 0.0f}).y);
    EXPECT_EQ(PixelAt(picture, int(ToPixel({-0.3f, 0.7f, 0.0f}).x), y).a, 0.0);
    // A kept texel becomes fully opaque: 255, not the 200 of the texture.
    EXPECT_EQ(PixelAt(picture, int(ToPixel({0.3f, 0.7f, 0.0f}).x), y).a, 255.0);
}

TEST_F(SceneRendererTest, ReadPixelsCopiesARectangleFromTheTopLeft) {
    camera->clearColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    floor->gameObject().SetActive(false);
    auto white = MakeStandard({1.0f, 1.0f, 1.0f, 1.0f});
    white->shaderName = "VRM/UnlitTexture";
    AddPanel("Panel", white, {0.0f, 1.2f, 0.0f}, 0.5f);  // in the upper half of the picture
    const Texture frame = Render("frame");
    const glm::vec2 center = ToPixel({0.0f, 1.2f, 0.0f});

    Texture image;
    image.width = 30;
    image.height = 20;
    image.rgba.assign(30 * 20 * 4, 7);
    ASSERT_TRUE(
        renderer().ReadPixels({int(center.x) - 5, int(center.y) - 5, 10, 10}, image, 20, 10).has_value());
    EXPECT_EQ(PixelAt(image, 25, 15).r, 255.0) << "the panel, copied to (20, 10)";
    EXPECT_EQ(PixelAt(image, 5, 5).r, 7.0) << "the rest of the image untouched";
    EXPECT_EQ(PixelAt(frame, int(center.x), int(center.y)).r, 255.0);

    EXPECT_EQ(renderer().ReadPixels({170, 0, 20, 10}, image, 0, 0).error().code, RenderErrorCode::BadSize);
    EXPECT_EQ(renderer().ReadPixels({0, 0, 10, 10}, image, 25, 0).error().code, RenderErrorCode::BadSize);
}

TEST_F(SceneRendererTest, FirstFrameMatchesTheNextOfAnUnchangedScene) {
    // Textures are made on first use, mid-frame: making one must not replace a texture bound for a draw.
    auto material = MakeMToon({1.0f, 1.0f, 1.0f, 1.0f});
    // Four new textures on one material, so the first render has to make several of them while
    // setting up a single draw.
    material->textures["_MainTex"] = MakeTexture(1, 1, {{255, 255, 255, 255}});
    material->textures["_ShadeTexture"] = MakeTexture(1, 1, {{150, 120, 230, 255}});
    material->textures["_ShadingGradeTexture"] = MakeTexture(1, 1, {{255, 255, 255, 255}});
    material->textures["_RimTexture"] = MakeTexture(1, 1, {{0, 0, 0, 255}});
    AddObject("Ball", MakeSphere(0.4f), material, {0.0f, 0.7f, 0.0f});
    const Texture first = Render("first");
    const Texture second = Render("second");
    EXPECT_LT(MeanDifference(first, second), 0.05);
    const glm::vec2 center = ToPixel({0.0f, 0.7f, 0.0f});
    // The mean over the whole picture thins out a change confined to the ball, so its centre is
    // compared separately.
    const PixelRect middle{int(center.x) - 5, int(center.y) - 5, 10, 10};
    EXPECT_NEAR(MeanColor(first, middle).Brightness(), MeanColor(second, middle).Brightness(), 1.0);
}

TEST_F(SceneRendererTest, ImpossibleFrameSizesAndBrokenMeshesAreReportedNotDrawn) {
    const auto zero = renderer().Render(scene, *camera, 0, 100);
    ASSERT_FALSE(zero.has_value());
    EXPECT_EQ(zero.error().code, RenderErrorCode::BadSize);
    EXPECT_FALSE(renderer().Render(scene, *camera, 100, 1 << 20).has_value());

    Mesh broken = MakeSphere(0.4f);
    broken.subMeshes[0].indices[0] = 1u << 30;
    AddObject("Broken", std::move(broken), MakeMToon({1.0f, 0.0f, 0.0f, 1.0f}), {0.0f, 0.7f, 0.0f});
    LogCapture warnings({LogLevel::Warning});
    const Texture picture = Render("broken-mesh");
    Render("broken-mesh-again");
    ASSERT_EQ(warnings.messages.size(), 1u) << "reported once";
    EXPECT_NE(warnings.messages[0].find("past the last one"), std::string::npos) << warnings.messages[0];
    const glm::vec2 center = ToPixel({0.0f, 0.7f, 0.0f});
    EXPECT_NEAR(PixelAt(picture, int(center.x), int(center.y)).r, PixelAt(picture, 0, 0).r, 2.0);
}

// What the panel at the middle of the picture shows: its red, or the black background.
class SceneRendererVisibilityTest : public SceneRendererTest {
protected:
    void SetUp() override {
        SceneRendererTest::SetUp();
        camera->clearColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
        floor->gameObject().SetActive(false);
    }
    MaterialPtr Unlit(const glm::vec4& color) {
        auto material = MakeStandard(color);
        material->shaderName = "VRM/UnlitTexture";
        return material;
    }
    Rgba Middle(const std::string& label) {
        const glm::vec2 center = ToPixel(kPlace);
        return PixelAt(Render(label), int(center.x), int(center.y));
    }
    bool ShowsRed(const std::string& label) { return Middle(label).r > 240.0; }

    static constexpr glm::vec3 kPlace{0.0f, 0.7f, 0.0f};
};

TEST_F(SceneRendererVisibilityTest, DisabledHiddenOrDestroyedRenderersAreNotDrawnUntilEnabledAgain) {
    GameObject& holder = scene.CreateObject("Holder");
    MeshRenderer& panel = AddPanel("Panel", Unlit({1.0f, 0.0f, 0.0f, 1.0f}), kPlace);
    panel.gameObject().SetParent(&holder);
    EXPECT_TRUE(ShowsRed("shown"));

    panel.SetEnabled(false);
    EXPECT_FALSE(ShowsRed("renderer-disabled"));
    panel.SetEnabled(true);
    EXPECT_TRUE(ShowsRed("renderer-enabled-again"));

    holder.SetActive(false);
    EXPECT_FALSE(ShowsRed("parent-hidden"));
    holder.SetActive(true);
    EXPECT_TRUE(ShowsRed("parent-shown-again"));

    scene.Destroy(panel);
    EXPECT_FALSE(ShowsRed("renderer-destroyed"));
    // A renderer added to a hidden object waits for the object to show.
    holder.SetActive(false);
    MeshRenderer& later = AddPanel("Later", Unlit({1.0f, 0.0f, 0.0f, 1.0f}), kPlace);
    later.gameObject().SetParent(&holder);
    EXPECT_FALSE(ShowsRed("added-under-hidden"));
    holder.SetActive(true);
    EXPECT_TRUE(ShowsRed("added-under-hidden-then-shown"));
    scene.Destroy(holder);
    EXPECT_FALSE(ShowsRed("object-destroyed"));
}

TEST_F(SceneRendererVisibilityTest, CoincidentSurfacesDrawInSceneOrderNotCreationOrder) {
    // Two panels in the same place: the one drawn last covers the other.
    GameObject& first = scene.CreateObject("First");
    MeshRenderer& blue = AddPanel("Blue", Unlit({0.0f, 0.0f, 1.0f, 1.0f}), kPlace);
    MeshRenderer& red = AddPanel("Red", Unlit({1.0f, 0.0f, 0.0f, 1.0f}), kPlace);
    // Red was made last, but under the first top object it comes before Blue in the scene.
    red.gameObject().SetParent(&first);
    EXPECT_GT(Middle("red-earlier-in-scene").b, 240.0);
    // Under Blue's object it comes after Blue.
    red.gameObject().SetParent(&blue.gameObject());
    EXPECT_TRUE(ShowsRed("red-below-blue"));
    // Rejoining puts a renderer back in its scene place, not at the end.
    red.gameObject().SetParent(&first);
    blue.SetEnabled(false);
    blue.SetEnabled(true);
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_GT(Middle("both-rejoined").b, 240.0);
}

TEST(RenderRegistryTest, ScenesSideBySideDrawOnlyTheirOwn) {
    Scene one;
    Scene two;
    GameObject& lit = one.CreateObject("Lit");
    const Light& light = lit.AddComponent<Light>();
    const Renderer& panel = lit.AddComponent<MeshRenderer>();
    EXPECT_EQ(RenderRegistry::Find(two), nullptr);
    two.CreateObject("Other").AddComponent<MeshRenderer>();
    const RenderRegistry* registryOne = RenderRegistry::Find(one);
    const RenderRegistry* registryTwo = RenderRegistry::Find(two);
    ASSERT_NE(registryOne, nullptr);
    ASSERT_NE(registryTwo, nullptr);
    EXPECT_EQ(registryOne->FirstLight(), &light);
    EXPECT_EQ(registryTwo->FirstLight(), nullptr);
    ASSERT_EQ(registryOne->renderers().InSceneOrder().size(), 1u);
    EXPECT_EQ(registryOne->renderers().InSceneOrder()[0], &panel);
    EXPECT_EQ(registryTwo->renderers().InSceneOrder().size(), 1u);
}

}  // namespace
}  // namespace kelvaro::render::testing
