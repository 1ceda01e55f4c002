// How materials are read: shader families, blend modes, queues, MToon defaults and colour space.
#include "platform/render/material_parameters.h"

#include <gtest/gtest.h>

namespace kelvaro::render {
namespace {

// A render queue of -1 stands for none given, so RenderQueueOf falls back to the queue that
// belongs to the blend mode. The tests set the properties they need on top of this.
Material WithShader(const std::string& shader) {
    Material m;
    m.shaderName = shader;
    m.renderQueue = -1;
    return m;
}

TEST(MaterialParametersTest, ShaderNamesChooseFamilyBlendModeAndQueue) {
    struct Case {
        std::string shader;
        float blendModeProperty;
        ShaderFamily family;
        BlendMode blendMode;
        int queue;
    };
    const Case cases[] = {
        {"VRM/MToon", 0, ShaderFamily::MToon, BlendMode::Opaque, 2000},
        {"VRM/MToon", 1, ShaderFamily::MToon, BlendMode::Cutout, 2450},
        {"VRM/MToon", 2, ShaderFamily::MToon, BlendMode::Transparent, 3000},
        {"VRM/MToon", 3, ShaderFamily::MToon, BlendMode::TransparentWithZWrite, 2501},
        {"VRM/MToon", 7, ShaderFamily::MToon, BlendMode::Opaque, 2000},  // out of range: opaque
        {"VRM/UnlitTexture", 2, ShaderFamily::Unlit, BlendMode::Opaque, 2000},
        {"VRM/UnlitCutout", 0, ShaderFamily::Unlit, BlendMode::Cutout, 2450},
        {"VRM/UnlitTransparent", 0, ShaderFamily::Unlit, BlendMode::Transparent, 3000},
        {"VRM/UnlitTransparentZWrite", 0, ShaderFamily::Unlit, BlendMode::TransparentWithZWrite, 2501},
        {"Standard", 2, ShaderFamily::Standard, BlendMode::Transparent, 3000},
        {"UniGLTF/UniUnlit", 0, ShaderFamily::Standard, BlendMode::Opaque, 2000},
        {kGltfUnlitShader, 1, ShaderFamily::Unlit, BlendMode::Cutout, 2450},
        {kShadowFloorShader, 0, ShaderFamily::ShadowFloor, BlendMode::Transparent, 2900},
    };
    for (const Case& c : cases) {
        Material m = WithShader(c.shader);
        m.SetFloat("_BlendMode", c.blendModeProperty);
        EXPECT_EQ(FamilyOf(m), c.family) << c.shader;
        EXPECT_EQ(BlendModeOf(m), c.blendMode) << c.shader << " " << c.blendModeProperty;
        EXPECT_EQ(RenderQueueOf(m), c.queue) << c.shader << " " << c.blendModeProperty;
    }
    Material given = WithShader("VRM/MToon");
    given.renderQueue = 2455;
    EXPECT_EQ(RenderQueueOf(given), 2455) << "a queue the file gives is kept";
}

TEST(MaterialParametersTest, MToonDefaultsAndColourSpace) {
    Material m = WithShader("VRM/MToon");
    // Nothing but the shader name and the queue is set yet, so these are the values used for
    // properties a material leaves out.
    const MToonParameters defaults = MToonParameters::From(m);
    EXPECT_FLOAT_EQ(defaults.shadeToony, 0.9f);
    EXPECT_FLOAT_EQ(defaults.outlineWidth, 0.5f);
    EXPECT_FLOAT_EQ(defaults.indirectLightIntensity, 0.1f);
    EXPECT_EQ(defaults.cullMode, CullMode::Back);
    EXPECT_FALSE(defaults.DrawsOutline()) << "width mode None";

    m.SetColor("_Color", {0.5f, 1.0f, 0.0f, 0.25f});
    // Goes in through SetColor as four floats but is no colour, so it must come back undecoded:
    // read as sRGB, the 0.1 would turn into about 0.01.
    m.SetColor("_MainTex_ST", {0.1f, 0.2f, 2.0f, 3.0f});
    m.SetFloat("_OutlineWidthMode", 2.0f);
    const MToonParameters p = MToonParameters::From(m);
    EXPECT_NEAR(p.color.r, 0.214f, 0.001f) << "sRGB 0.5 is linear 0.214";
    EXPECT_FLOAT_EQ(p.color.g, 1.0f);
    EXPECT_FLOAT_EQ(p.color.a, 0.25f) << "alpha stays linear";
    EXPECT_EQ(p.mainTexST, glm::vec4(0.1f, 0.2f, 2.0f, 3.0f));
    EXPECT_EQ(p.outlineWidthMode, OutlineWidthMode::ScreenCoordinates);
    EXPECT_TRUE(p.DrawsOutline());
    // The width mode is still ScreenCoordinates here, so the width alone decides.
    m.SetFloat("_OutlineWidth", 0.0f);
    EXPECT_FALSE(MToonParameters::From(m).DrawsOutline()) << "width 0 draws no outline";
}

TEST(MaterialParametersTest, StandardTexturesTakeTheirUvTransformOrTheMainTextureScaleAndOffset) {
    // glTF's order: scale, then rotate (counter-clockwise in UV), then offset.
    UvTransform transform{{0.25f, 0.5f}, 1.5707963f, {2.0f, 3.0f}, 1};
    const glm::vec3 moved = transform.Matrix() * glm::vec3(1.0f, 1.0f, 1.0f);
    EXPECT_NEAR(moved.x, 3.0f + 0.25f, 1e-5f);
    EXPECT_NEAR(moved.y, -2.0f + 0.5f, 1e-5f);

    Material m = WithShader("Standard");
    m.uvTransforms["_EmissionMap"] = transform;
    StandardParameters p = StandardParameters::From(m);
    EXPECT_EQ(p.uvSets[4], 1);
    EXPECT_EQ(p.uvMatrices[4], transform.Matrix());
    EXPECT_EQ(p.uvSets[0], 0);
    EXPECT_EQ(p.uvMatrices[0], glm::mat3(1.0f)) << "no transform: the UVs as they are";

    // VRM's unlit shaders give the main texture's (offset, scale) with V from the bottom.
    Material unlit = WithShader("VRM/UnlitTexture");
    unlit.SetColor("_MainTex_ST", {0.1f, 0.2f, 2.0f, 3.0f});
    const glm::vec3 corner = StandardParameters::From(unlit).uvMatrices[0] * glm::vec3(0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(corner.x, 0.1f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f - 0.2f, 1e-5f) << "the bottom left corner moves up by the offset";
}

// The hull is a widened copy of the mesh that shows its inner side around the surface; drawn with
// the faces turned to the viewer, it would cover the surface. So its cull mode is the opposite of
// the surface's, and a two-sided surface, which has no opposite, gets Front.
TEST(MaterialParametersTest, OutlineHullCullsTheFacesTheSurfaceKeeps) {
    MToonParameters p;
    p.cullMode = CullMode::Back;
    EXPECT_EQ(p.OutlineCullMode(), CullMode::Front);
    p.cullMode = CullMode::Off;
    EXPECT_EQ(p.OutlineCullMode(), CullMode::Front);
    p.cullMode = CullMode::Front;
    EXPECT_EQ(p.OutlineCullMode(), CullMode::Back);
}

}  // namespace
}  // namespace kelvaro::render
