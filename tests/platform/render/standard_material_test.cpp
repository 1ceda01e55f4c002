// glTF's metal-roughness material as drawn: metals reflect the environment instead of going black, the
// metal-roughness texture scales the factors, normal maps bend the light, and each texture is read on its
// own UV set through its own transform.
#include <gtest/gtest.h>

#include "platform/render/material_parameters.h"
#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

constexpr glm::vec3 kPanelAt{0.0f, 0.7f, 0.0f};

class StandardMaterialTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        floor->gameObject().SetActive(false);  // only the panel in the picture
    }
    // Mean colour of a small square at a point of the panel (in its own -0.4..0.4 square).
    Rgba PanelColor(const Texture& picture, float x, float y) const {
        const glm::vec2 p = ToPixel(kPanelAt + glm::vec3(x, y, 0.0f), picture.width, picture.height);
        return MeanColor(picture, {int(p.x) - 3, int(p.y) - 3, 6, 6});
    }
};

TEST_F(StandardMaterialTest, MetalsReflectTheEnvironmentAndTheTextureCanMakeThemNonMetal) {
    auto metal = MakeStandard({1.0f, 1.0f, 1.0f, 1.0f});
    metal->SetFloat("_Metallic", 1.0f);
    metal->SetFloat("_Glossiness", 0.5f);
    MeshRenderer& panel = AddPanel("Panel", metal, kPanelAt);
    const Texture shiny = Render("metal");
    EXPECT_GT(PanelColor(shiny, 0.0f, 0.0f).Brightness(), 80.0) << "a metal is not black";

    // Blue 0: not metal at all, whatever the factor says.
    auto textured = std::make_shared<Material>(*metal);
    textured->textures["_MetallicGlossMap"] = MakeTexture(1, 1, {{255, 255, 0, 255}});
    panel.materials = {textured};
    const Texture fromTexture = Render("metal-texture-says-plastic");
    auto plastic = std::make_shared<Material>(*metal);
    plastic->SetFloat("_Metallic", 0.0f);
    panel.materials = {plastic};
    const Texture fromFactor = Render("plastic");
    EXPECT_LT(MeanDifference(fromTexture, fromFactor), 0.5);
    EXPECT_GT(MeanDifference(shiny, fromFactor), 2.0);
}

TEST_F(StandardMaterialTest, NormalMapsBendTheLightInTheTangentFrame) {
    Mesh plane = MakePlane(0.8f);
    plane.tangents.assign(plane.vertexCount(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    auto bentTo = [](std::uint8_t x) {
        auto material = MakeStandard({0.8f, 0.8f, 0.8f, 1.0f});
        material->textures["_BumpMap"] = MakeTexture(1, 1, {{x, 128, 200, 255}});
        material->textures["_BumpMap"]->srgb = false;
        return material;
    };
    MeshRenderer& panel = AddObject("Panel", plane, bentTo(30), kPanelAt);
    panel.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const double towardMinusX = PanelColor(Render("normal-map-minus-x"), 0.0f, 0.0f).Brightness();
    panel.materials = {bentTo(225)};
    const double towardPlusX = PanelColor(Render("normal-map-plus-x"), 0.0f, 0.0f).Brightness();
    panel.materials = {MakeStandard({0.8f, 0.8f, 0.8f, 1.0f})};
    const double flat = PanelColor(Render("normal-map-none"), 0.0f, 0.0f).Brightness();
    EXPECT_GT(std::abs(towardPlusX - towardMinusX), 20.0);
    // The flat panel lies between the two bent ones.
    EXPECT_GT(flat, std::min(towardPlusX, towardMinusX));
    EXPECT_LT(flat, std::max(towardPlusX, towardMinusX));
}

TEST_F(StandardMaterialTest, EachTextureIsReadOnItsUvSetThroughItsTransform) {
    // Left half red, right half green; unlit, so the colours come out as they are.
    Mesh plane = MakePlane(0.8f);
    plane.uv1.assign(plane.vertexCount(), glm::vec2(0.9f, 0.5f));  // every point on the green half
    auto material = MakeStandard({1.0f, 1.0f, 1.0f, 1.0f});
    material->shaderName = kGltfUnlitShader;
    material->textures["_MainTex"] = MakeTexture(2, 1, {{255, 0, 0, 255}, {0, 255, 0, 255}});
    material->textures["_MainTex"]->wrapU = TextureWrap::Repeat;
    MeshRenderer& panel = AddObject("Panel", plane, material, kPanelAt);
    panel.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});

    struct Case {
        const char* name;
        UvTransform uv;
        bool leftGreen, rightGreen;
    };
    const Case cases[] = {
        {"as it is", {}, false, true},
        {"offset half a turn", {{0.5f, 0.0f}, 0.0f, {1.0f, 1.0f}, 0}, true, false},
        {"squeezed onto the right half", {{0.5f, 0.0f}, 0.0f, {0.5f, 1.0f}, 0}, true, true},
        // Turned a quarter (counter-clockwise in UV): u' = v, v' = -u; the rows of the image become its
        // columns, so the panel's left-right split turns into an up-down one.
        {"turned a quarter", {{0.0f, 0.0f}, 1.5707963f, {1.0f, 1.0f}, 0}, false, false},
        {"second UV set", {{0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        material->uvTransforms["_MainTex"] = c.uv;
        const Texture picture = Render(std::string("uv-") + c.name);
        const Rgba left = PanelColor(picture, -0.2f, 0.1f);
        const Rgba right = PanelColor(picture, 0.2f, 0.1f);
        EXPECT_EQ(left.g > left.r, c.leftGreen) << left.r << " " << left.g;
        EXPECT_EQ(right.g > right.r, c.rightGreen) << right.r << " " << right.g;
    }
}

}  // namespace
}  // namespace kelvaro::render::testing
