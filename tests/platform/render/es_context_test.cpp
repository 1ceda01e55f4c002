// The renderer keeps to the OpenGL ES 3.0 subset: on an ES 3.0 context it draws the same picture as on
// desktop GL 3.3.
#include <gtest/gtest.h>

#include "platform/render/lookup_table.h"
#include "platform/render/material_parameters.h"
#include "platform/render/post_process.h"
#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

TEST_F(RenderTest, OpenGlEs30DrawsTheSamePictureAsDesktopGl) {
    auto toon = MakeMToon({0.9f, 0.6f, 0.5f, 1.0f});
    toon->SetFloat("_OutlineWidthMode", 1.0f);
    toon->SetFloat("_OutlineWidth", 2.0f);
    Mesh morphing = MakeSphere(0.35f);
    BlendShape shape{"Up", {}, {}};
    for (const glm::vec3& p : morphing.positions)
        shape.positionDeltas.push_back({0.0f, p.y > 0 ? 0.2f : 0.0f, 0.0f});
    morphing.blendShapes.push_back(std::move(shape));
    auto& ball = AddObject<SkinnedMeshRenderer>("Ball", std::move(morphing), toon, {-0.3f, 0.6f, 0.0f});
    ball.SetBlendShapeWeight(0, 100.0f);
    AddObject("Box", MakeBox({0.4f, 0.4f, 0.4f}), MakeStandard({0.3f, 0.5f, 0.9f, 1.0f}), {0.4f, 0.2f, 0.0f});
    auto& volume = scene.CreateObject("Volume").AddComponent<PostProcessVolume>();
    volume.profile.bloom = {true, 1.0f, 0.5f, 1.0f};
    volume.profile.vignette.active = true;
    volume.profile.depthOfField = {true, 4.0f, 2.0f, 50.0f};
    volume.profile.colorGrading = {
        true, GradingMode::External, std::make_shared<Texture>(NeutralLutStrip(16)), {}, 1.0f};
    camera->gameObject().AddComponent<PostProcessLayer>().volume = &volume;
    const Texture desktop = Render("desktop");

    Texture es;
    {
        auto context = host::HeadlessGlContext::Create(host::GlApi::OpenGLES30);
        ASSERT_TRUE(context.has_value()) << context.error().message;
        auto esRenderer = SceneRenderer::Create();
        ASSERT_TRUE(esRenderer.has_value()) << esRenderer.error().message;
        EXPECT_EQ(esRenderer.value()->limits().dialect, GlslDialect::Essl300);
        ASSERT_TRUE(esRenderer.value()->Render(scene, *camera, 180, 240).has_value());
        auto frame = esRenderer.value()->ReadFrame();
        ASSERT_TRUE(frame.has_value());
        es = std::move(frame.value());
    }
    ASSERT_TRUE(MakeSharedContextCurrent());
    EXPECT_LT(MeanDifference(es, desktop), 0.5);
}

}  // namespace
}  // namespace kelvaro::render::testing
