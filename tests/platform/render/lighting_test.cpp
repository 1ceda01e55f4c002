// The sun light's shadows on the floor (with both shadow filters, and as a moving caster's part of the map
// is drawn again), shadow-casting modes, and the toon material's outline.
#include <gtest/gtest.h>

#include "platform/render/material_parameters.h"
#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

// Shared by the ball's placement and the shadow lookup; both must use the same centre or the
// sample misses the shadow.
constexpr glm::vec3 kBallCenter{0.0f, 0.8f, 0.0f};

class LightingTest : public RenderTest {
protected:
    // Mean brightness of a small square of floor where the ball's shadow falls.
    double ShadowBrightness(const Texture& picture) const {
        // Projects with the picture's own size, then averages 6 x 6 pixels around that point,
        // which evens out noise at single pixels.
        const glm::vec2 p = ToPixel(ShadowOnFloor(kBallCenter), picture.width, picture.height);
        return MeanColor(picture, {int(p.x) - 3, int(p.y) - 3, 6, 6}).Brightness();
    }
};

TEST_F(LightingTest, ShadowStrengthSetsHowDarkTheFloorShadowIs) {
    AddObject("Ball", MakeSphere(0.4f), MakeMToon({0.95f, 0.6f, 0.55f, 1.0f}), kBallCenter);
    // The top-left corner serves as the reference for a floor without shadow, since the floor
    // itself adds no colour there.
    const double background = MeanColor(Render("background-probe"), {0, 0, 8, 8}).Brightness();

    light->shadowStrength = 1.0f;
    const double full = ShadowBrightness(Render("strength-1"));
    light->shadowStrength = 0.5f;
    const double half = ShadowBrightness(Render("strength-0.5"));
    light->shadowStrength = 0.0f;
    const double none = ShadowBrightness(Render("strength-0"));
    // Back to full strength first, so that a bright floor in the next picture can come only from
    // the shadows flag.
    light->shadowStrength = 1.0f;
    light->shadows = false;
    const double off = ShadowBrightness(Render("shadows-off"));

    EXPECT_NEAR(none, background, 2.0);
    EXPECT_NEAR(off, background, 2.0) << "a light with shadows off casts none";
    EXPECT_LT(full, background * 0.6);
    // The two margins of 20 put half strength clearly between the extremes, so a shadow that is
    // merely on or off would fail.
    EXPECT_GT(half, full + 20.0);
    EXPECT_LT(half, none - 20.0);
}

// Pixels of a row of floor across the shadow's edge whose brightness lies between the shadow's and the open
// floor's: how wide the soft edge is drawn.
int SoftEdgePixels(const Texture& picture, int row, double shadow, double open) {
    int count = 0;
    for (int x = 0; x < picture.width; ++x) {
        const double b = PixelAt(picture, x, row).Brightness();
        if (b > shadow + 4.0 && b < open - 4.0) ++count;
    }
    return count;
}

TEST_F(LightingTest, FastShadowFilterDrawsTheShadowAsTheFullFilterDoes) {
    // A ball well above the floor (a wide soft edge) and a box standing on it (a sharp edge at its foot).
    AddObject("Ball", MakeSphere(0.4f), MakeMToon({0.95f, 0.6f, 0.55f, 1.0f}), kBallCenter);
    AddObject("Box", MakeBox({0.3f, 0.6f, 0.3f}), MakeMToon({0.5f, 0.6f, 0.9f, 1.0f}), {-0.9f, 0.3f, 0.4f});
    constexpr int kWidth = 360;
    constexpr int kHeight = 480;
    renderer().settings().shadowFilter = ShadowFilter::Full;
    const Texture full = Render("shadow-filter-full", kWidth, kHeight);
    renderer().settings().shadowFilter = ShadowFilter::Fast;
    const Texture fast = Render("shadow-filter-fast", kWidth, kHeight);

    const double open = MeanColor(full, {0, kHeight - 8, 8, 8}).Brightness();
    const double shadowFull = ShadowBrightness(full);
    const double shadowFast = ShadowBrightness(fast);
    EXPECT_LT(shadowFull, open * 0.6) << "the scene has a dark shadow to compare";
    EXPECT_NEAR(shadowFast, shadowFull, 4.0);
    EXPECT_LT(MeanDifference(fast, full), 0.5) << "the pictures differ in the shadows' grain only";

    const int row = int(ToPixel(ShadowOnFloor(kBallCenter), kWidth, kHeight).y);
    const int edgeFull = SoftEdgePixels(full, row, shadowFull, open);
    const int edgeFast = SoftEdgePixels(fast, row, shadowFull, open);
    EXPECT_GT(edgeFull, 6) << "the ball's shadow has a soft edge";
    EXPECT_NEAR(edgeFast, edgeFull, edgeFull * 0.25) << "as soft with either filter";
}

TEST_F(LightingTest, ShadowMapDrawnAgainWhereACasterMovedKeepsNothingStale) {
    // The ball's shadow falls beside the box's, so the part drawn again takes in some of the box's too.
    const glm::vec3 start{-0.45f, 0.8f, 0.0f};
    auto& ball = AddObject("Ball", MakeSphere(0.4f), MakeMToon({0.95f, 0.6f, 0.55f, 1.0f}), start);
    AddObject("Box", MakeBox({0.3f, 0.6f, 0.3f}), MakeMToon({0.5f, 0.6f, 0.9f, 1.0f}), {-0.9f, 0.3f, 0.4f});
    const Texture before = Render("caster-before");
    ball.transform().SetLocalPosition(start + glm::vec3(0.06f, 0.0f, 0.0f));
    const Texture moved = Render("caster-moved");
    ball.transform().SetLocalPosition(start);
    const Texture back = Render("caster-back");

    EXPECT_GT(MeanDifference(moved, before), 0.05) << "the ball and its shadow moved";
    // Back where it was, every texel of the map is as it was: nothing of the moved ball's shadow is left
    // and nothing of the box's is lost.
    EXPECT_EQ(back.rgba, before.rgba);
}

TEST_F(LightingTest, ShadowsOnlyRendererCastsButIsNotDrawn) {
    auto& ball = AddObject("Ball", MakeSphere(0.4f), MakeMToon({0.9f, 0.2f, 0.2f, 1.0f}), kBallCenter);
    ball.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    const Texture picture = Render("shadows-only");
    const glm::vec2 center = ToPixel(kBallCenter);
    const Rgba atBall = PixelAt(picture, int(center.x), int(center.y));
    // Green tells the ball from the background, as the ball's colour has only 0.2 of it. An
    // undrawn ball leaves the same green as the corner pixel.
    EXPECT_NEAR(atBall.g, PixelAt(picture, 0, 0).g, 2.0) << "the red ball must not be drawn";
    EXPECT_LT(ShadowBrightness(picture), MeanColor(picture, {0, 0, 8, 8}).Brightness() * 0.6);

    // The reverse case: the ball now covers its pixel, lowering green by more than 100, while the
    // floor returns to the background's brightness.
    ball.shadowCastingMode = ShadowCastingMode::Off;
    const Texture noShadow = Render("shadows-off");
    EXPECT_LT(PixelAt(noShadow, int(center.x), int(center.y)).g, atBall.g - 100.0)
        << "drawn when not ShadowsOnly";
    EXPECT_NEAR(ShadowBrightness(noShadow), MeanColor(noShadow, {0, 0, 8, 8}).Brightness(), 2.0);
}

TEST_F(LightingTest, FloorIsTransparentWhereNoShadowFalls) {
    // Alpha 0 in the clear colour means that opacity in the picture must come from something
    // drawn.
    camera->clearColor = Color{0.2f, 0.4f, 0.6f, 0.0f};
    AddObject("Ball", MakeSphere(0.4f), MakeMToon({0.95f, 0.6f, 0.55f, 1.0f}), kBallCenter);
    const Texture picture = Render("transparent-floor");
    const glm::vec2 openFloor = ToPixel({-1.2f, 0.0f, 1.0f});
    // Exactly 0 is required, since even a faint floor would show when the picture is laid over
    // another image.
    EXPECT_EQ(PixelAt(picture, int(openFloor.x), int(openFloor.y)).a, 0.0);
    const glm::vec2 shadow = ToPixel(ShadowOnFloor(kBallCenter));
    EXPECT_GT(PixelAt(picture, int(shadow.x), int(shadow.y)).a, 100.0)
        << "the shadow itself is opaque enough";
}

}  // namespace
}  // namespace kelvaro::render::testing
