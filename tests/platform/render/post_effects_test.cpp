// Each post effect changes the picture as its name says; the disabled layer changes nothing.
#include <gtest/gtest.h>

#include "platform/render/lookup_table.h"
#include "platform/render/material_parameters.h"
#include "platform/render/post_process.h"
#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

// Adds a post-process layer to the fixture's camera and a volume whose profile holds the effect
// settings. The tests render, change profile() in place, render again and compare the pictures.
class PostEffectsTest : public RenderTest {
protected:
    void SetUp() override {
        // Must come first: it builds the camera that the layer is attached to.
        RenderTest::SetUp();
        volume = &scene.CreateObject("Volume").AddComponent<PostProcessVolume>();
        camera->gameObject().AddComponent<PostProcessLayer>().volume = volume;
        // Neither dark nor bright, so the background can be seen to darken, brighten or invert.
        camera->clearColor = Color{0.35f, 0.4f, 0.5f, 1.0f};
        ball = &AddObject("Ball", MakeSphere(0.35f, 48, 24), MakeMToon({0.9f, 0.7f, 0.6f, 1.0f}),
                          {0.0f, 0.7f, 0.0f});
    }
    PostProcessProfile& profile() { return volume->profile; }

    PostProcessVolume* volume = nullptr;
    MeshRenderer* ball = nullptr;
};

// Squared horizontal change across a strip: high for sharp edges, low for blurred ones (a blur spreads an
// edge's step over more pixels, in smaller steps).
double EdgeEnergy(const Texture& image, const PixelRect& area) {
    double sum = 0.0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x + 1 < area.x + area.width; ++x) {
            // Squaring makes one sharp step outweigh the same change made in parts: 90 within one
            // pixel adds 8100, three steps of 30 add 2700. The loop ends one pixel early so that x
            // + 1 stays inside the area.
            const double step = PixelAt(image, x + 1, y).Brightness() - PixelAt(image, x, y).Brightness();
            sum += step * step;
        }
    }
    return sum;
}

TEST_F(PostEffectsTest, BloomBrightensAroundBrightPixels) {
    ball->materials[0]->SetColor("_EmissionColor", {1.0f, 1.0f, 1.0f, 1.0f});
    const glm::vec2 c = ToPixel({0.0f, 0.7f, 0.0f});
    const glm::vec2 edge = ToPixel({0.35f, 0.7f, 0.0f});
    const PixelRect halo{int(edge.x) + 4, int(c.y) - 4, 8, 8};  // just outside the ball
    const PixelRect corner{0, 0, 10, 10};
    const Texture before = Render("no-bloom");
    // The values follow the order in which the fields are declared, so reordering the numeric ones
    // would change this test without a compile error.
    profile().bloom = {true, 0.8f, 0.5f, 1.5f};
    const Texture after = Render("bloom");
    EXPECT_GT(MeanColor(after, halo).Brightness(), MeanColor(before, halo).Brightness() + 10.0);
    EXPECT_NEAR(MeanColor(after, corner).Brightness(), MeanColor(before, corner).Brightness(), 2.0)
        << "no glow where nothing is bright";

    // The soft knee lets in pixels somewhat below the threshold, so the check asks for a clearly
    // weaker glow, by at least 5 levels, rather than for none.
    profile().bloom.softKnee = 1.0f;
    profile().bloom.threshold = 1.5f;  // above everything in the picture: only the knee glows, if anything
    const Texture high = Render("bloom-high-threshold");
    EXPECT_LT(MeanColor(high, halo).Brightness(), MeanColor(after, halo).Brightness() - 5.0);
}

TEST_F(PostEffectsTest, VignetteDarkensTheCornersOnly) {
    const Texture before = Render("no-vignette");
    profile().vignette.active = true;
    profile().vignette.intensity = 0.45f;
    const Texture after = Render("vignette");
    const PixelRect corner{0, 0, 12, 12};
    // 10 x 10 pixels around (90, 120), the centre of the default 180 x 240 picture.
    const PixelRect middle{85, 115, 10, 10};
    EXPECT_LT(MeanColor(after, corner).Brightness(), MeanColor(before, corner).Brightness() * 0.7);
    EXPECT_NEAR(MeanColor(after, middle).Brightness(), MeanColor(before, middle).Brightness(), 3.0);
}

TEST_F(PostEffectsTest, LookupTablesRecolourInBothGradingModes) {
    // A table that inverts every colour.
    auto inverse = std::make_shared<Texture>(NeutralLutStrip(16));
    for (size_t i = 0; i < inverse->rgba.size(); i += 4) {
        // Stops before the fourth byte, so alpha stays as it was.
        for (size_t c = 0; c < 3; ++c) inverse->rgba[i + c] = std::uint8_t(255 - inverse->rgba[i + c]);
    }
    const PixelRect corner{0, 0, 10, 10};
    // Measured before grading is switched on; the expectations below are worked out from this
    // picture, not from clearColor.
    const Rgba plain = MeanColor(Render("no-grading"), corner);

    profile().colorGrading.active = true;
    profile().colorGrading.mode = GradingMode::External;
    profile().colorGrading.externalLut = inverse;
    const Rgba external = MeanColor(Render("external"), corner);
    EXPECT_NEAR(external.r, 255.0 - plain.r, 4.0);
    EXPECT_NEAR(external.b, 255.0 - plain.b, 4.0);

    // externalLut is still set, so the mode has to pick the table and its contribution: the full
    // inversion of the external mode would not land halfway.
    profile().colorGrading.mode = GradingMode::LowDefinitionRange;
    profile().colorGrading.lowDefinitionRangeLut = inverse;
    profile().colorGrading.lowDefinitionRangeContribution = 0.5f;
    const Rgba halfway = MeanColor(Render("low-definition-half"), corner);
    // A value v and its inverse 255 - v average to 127.5 whatever v is, so the plain colour does
    // not enter here.
    EXPECT_NEAR(halfway.r, 127.5, 4.0) << "half the table, half the plain colour";

    // The contribution stays at 0.5, but mixing a colour with itself changes nothing; a shift here
    // would come from the lookup.
    profile().colorGrading.lowDefinitionRangeLut = std::make_shared<Texture>(NeutralLutStrip(16));
    const Rgba neutral = MeanColor(Render("low-definition-neutral"), corner);
    EXPECT_NEAR(neutral.r, plain.r, 2.0);
    EXPECT_NEAR(neutral.g, plain.g, 2.0);
}

TEST_F(PostEffectsTest, DepthOfFieldBlursWhatIsOutOfFocus) {
    // Level with the ball and 3 units from its centre, which matches the focus distance of 3.0 set
    // below.
    camera->transform().SetLocalPosition({0.0f, 0.7f, 3.0f});
    camera->transform().LookAt({0.0f, 0.7f, 0.0f});
    floor->gameObject().SetActive(false);
    // The ball stands in focus at 3 m; a box far behind it, whose left edge shows above the ball, is not.
    auto& far = AddObject("Far", MakeBox({3.0f, 4.0f, 0.2f}), MakeMToon({0.2f, 0.3f, 0.9f, 1.0f}),
                          {2.2f, 0.7f, -9.0f});
    far.shadowCastingMode = ShadowCastingMode::Off;
    // ToPixel and Render must get the same size, or the strips would miss the edges they measure.
    const int w = 270;
    const int h = 360;
    // The box's left side is at 2.2 - 3.0 / 2 = 0.7. Seen from the camera, y = 2.3 rises 1.6 / 12
    // = 0.133 per unit of depth and the ball's top about 0.35 / 3 = 0.117, so this point clears
    // the ball.
    const glm::vec2 farEdge = ToPixel({0.7f, 2.3f, -9.0f}, w, h);
    const glm::vec2 nearEdge = ToPixel({-0.35f, 0.7f, 0.0f}, w, h);
    const PixelRect farStrip{int(farEdge.x) - 10, int(farEdge.y) - 8, 20, 16};
    const PixelRect nearStrip{int(nearEdge.x) - 10, int(nearEdge.y) - 10, 20, 20};

    const Texture sharp = Render("no-dof", w, h);
    profile().depthOfField = {true, 3.0f, 0.7f, 50.0f};
    const Texture blurred = Render("dof", w, h);
    EXPECT_LT(EdgeEnergy(blurred, farStrip), EdgeEnergy(sharp, farStrip) * 0.6);
    EXPECT_GT(EdgeEnergy(blurred, nearStrip), EdgeEnergy(sharp, nearStrip) * 0.85)
        << "the focused ball stays sharp";

    // An f-number, so the larger value means the smaller opening.
    profile().depthOfField.aperture = 16.0f;
    const Texture deep = Render("dof-f16", w, h);
    EXPECT_GT(EdgeEnergy(deep, farStrip), EdgeEnergy(blurred, farStrip)) << "a smaller aperture blurs less";
}

TEST_F(PostEffectsTest, DisabledLayerLeavesThePictureUntouched) {
    const Texture plain = Render("plain");
    ball->materials[0]->SetColor("_EmissionColor", {0.6f, 0.6f, 0.6f, 1.0f});
    const Texture glowingBall = Render("emissive");
    profile().bloom = {true, 0.5f, 0.5f, 2.0f};
    profile().vignette.active = true;
    profile().depthOfField = {true, 1.0f, 1.0f, 50.0f};
    profile().colorGrading.active = true;
    profile().colorGrading.externalLut = std::make_shared<Texture>(NeutralLutStrip(8));
    profile().colorGrading.mode = GradingMode::External;
    const Texture withEffects = Render("all-effects");
    // Proves that the effects are at work; without it, the check on the disabled layer would also
    // pass if none of them did anything.
    EXPECT_GT(MeanDifference(withEffects, glowingBall), 3.0);

    // The layer alone is switched off; the volume and its profile keep their settings.
    camera->gameObject().GetComponent<PostProcessLayer>()->SetEnabled(false);
    const Texture disabled = Render("layer-disabled");
    EXPECT_LT(MeanDifference(disabled, glowingBall), 0.05);
    EXPECT_GT(MeanDifference(plain, glowingBall), 0.5) << "the emission itself shows without the stack";
}

}  // namespace
}  // namespace kelvaro::render::testing
