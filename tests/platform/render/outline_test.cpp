// The toon outline: an inverted hull as wide as the material's "_OutlineWidth" says, in world or screen
// units; narrower than a pixel, it stays unbroken in pictures of one sample a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/material_parameters.h"
#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

class OutlineTest : public RenderTest, public ::testing::WithParamInterface<OutlineWidthMode> {
protected:
    int DarkPixelsWithWidth(Material& material, float width, const std::string& label) {
        material.SetFloat("_OutlineWidth", width);
        return CountDarkPixels(Render(label), {0, 0, 180, 240}, 60.0);
    }
};

TEST_P(OutlineTest, WidthZeroHidesTheOutlineAndDoublingWidensIt) {
    floor->gameObject().SetActive(false);
    MaterialPtr material = MakeMToon({0.9f, 0.85f, 0.8f, 1.0f});
    material->SetFloat("_OutlineWidthMode", float(GetParam()));
    material->SetFloat("_OutlineScaledMaxDistance", 10.0f);  // keep screen widths constant at this distance
    material->SetColor("_OutlineColor", {0.05f, 0.05f, 0.1f, 1.0f});
    AddObject("Ball", MakeSphere(0.5f, 48, 24), material, {0.0f, 0.7f, 0.0f});

    const float fileWidth = 3.0f;
    const int none = DarkPixelsWithWidth(*material, 0.0f, "width-0");
    const int single = DarkPixelsWithWidth(*material, fileWidth, "width-1");
    const int twice = DarkPixelsWithWidth(*material, 2.0f * fileWidth, "width-2");
    EXPECT_EQ(none, 0);
    EXPECT_GT(single, 150) << "a visible ring";
    // The ring's area grows a little faster than its width (the outer edge is longer).
    EXPECT_GT(twice, single * 18 / 10);
    EXPECT_LT(twice, single * 26 / 10);
}

INSTANTIATE_TEST_SUITE_P(WidthModes, OutlineTest,
                         ::testing::Values(OutlineWidthMode::WorldCoordinates,
                                           OutlineWidthMode::ScreenCoordinates),
                         [](const auto& info) {
                             return info.param == OutlineWidthMode::WorldCoordinates ? "World" : "Screen";
                         });

TEST_F(RenderTest, HairlineOutlineStaysUnbrokenWithOneSampleAndAsDarkAsMultisampled) {
    floor->gameObject().SetActive(false);
    camera->clearColor = Color{0.9f, 0.9f, 0.9f, 1.0f};
    MaterialPtr material = MakeMToon({0.9f, 0.85f, 0.8f, 1.0f});
    material->SetFloat("_OutlineWidthMode", float(OutlineWidthMode::ScreenCoordinates));
    material->SetFloat("_OutlineScaledMaxDistance", 10.0f);
    material->SetColor("_OutlineColor", {0.05f, 0.05f, 0.1f, 1.0f});
    AddObject("Ball", MakeSphere(0.5f, 48, 24), material, {0.0f, 0.7f, 0.0f});
    const auto renderAt = [&](RenderQuality quality, float width, const std::string& label) {
        renderer().settings() = RendererSettings::ForQuality(quality);
        material->SetFloat("_OutlineWidth", width);
        return Render(label);
    };
    // A third of a pixel wide at this picture's height.
    const float hairline = 0.25f;
    const Texture bare = renderAt(RenderQuality::Low, 0.0f, "hairline-bare");
    const Texture low = renderAt(RenderQuality::Low, hairline, "hairline-low");
    const Texture bareHigh = renderAt(RenderQuality::High, 0.0f, "hairline-bare-high");
    const Texture high = renderAt(RenderQuality::High, hairline, "hairline-high");

    const double background = PixelAt(bare, 2, 2).Brightness();
    const auto outside = [&](int x, int y) {
        return std::abs(PixelAt(bare, x, y).Brightness() - background) < 1.0;
    };
    // How much the outline darkens the picture drawn without it, in all.
    const auto darkening = [](const Texture& image, const Texture& without) {
        double sum = 0.0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                sum += std::max(0.0, PixelAt(without, x, y).Brightness() - PixelAt(image, x, y).Brightness());
            }
        }
        return sum;
    };
    // Rows across the ball's middle in which no pixel beside the ball is darkened: gaps in the line.
    const glm::vec2 centre = ToPixel({0.0f, 0.7f, 0.0f});
    int brokenRows = 0;
    for (int y = int(centre.y) - 30; y <= int(centre.y) + 30; ++y) {
        bool outlined = false;
        for (int x = int(centre.x); x < low.width && !outlined; ++x) {
            outlined = outside(x, y) && PixelAt(low, x, y).Brightness() < background - 8.0;
        }
        if (!outlined) ++brokenRows;
    }
    EXPECT_EQ(brokenRows, 0);
    const double multisampled = darkening(high, bareHigh);
    ASSERT_GT(multisampled, 0.0);
    EXPECT_NEAR(darkening(low, bare) / multisampled, 1.0, 0.35) << "faded as thin as it is";
}

TEST_F(RenderTest, ScreenOutlineKeepsItsPixelWidthWithDistanceWorldOutlineDoesNot) {
    floor->gameObject().SetActive(false);
    MaterialPtr material = MakeMToon({0.9f, 0.85f, 0.8f, 1.0f});
    material->SetColor("_OutlineColor", {0.05f, 0.05f, 0.1f, 1.0f});
    material->SetFloat("_OutlineWidth", 3.0f);
    material->SetFloat("_OutlineScaledMaxDistance", 10.0f);
    auto& ball = AddObject("Ball", MakeSphere(0.3f, 48, 24), material, {0.0f, 0.7f, 0.0f});
    const auto ringPixels = [&](OutlineWidthMode mode, float z, const std::string& label) {
        material->SetFloat("_OutlineWidthMode", float(mode));
        ball.transform().SetLocalPosition({0.0f, 0.7f, z});
        return double(CountDarkPixels(Render(label), {0, 0, 180, 240}, 60.0));
    };
    // Moving the ball twice as far halves its size on screen: a world-sized ring halves its width as well
    // (a quarter of the area), a screen-sized one keeps its width (half the area, as the ring is shorter).
    const double worldNear = ringPixels(OutlineWidthMode::WorldCoordinates, 2.0f, "world-near");
    const double worldFar = ringPixels(OutlineWidthMode::WorldCoordinates, 0.0f, "world-far");
    const double screenNear = ringPixels(OutlineWidthMode::ScreenCoordinates, 2.0f, "screen-near");
    const double screenFar = ringPixels(OutlineWidthMode::ScreenCoordinates, 0.0f, "screen-far");
    EXPECT_NEAR(worldFar / worldNear, 0.25, 0.08);
    EXPECT_NEAR(screenFar / screenNear, 0.5, 0.1);
}

}  // namespace
}  // namespace kelvaro::render::testing
