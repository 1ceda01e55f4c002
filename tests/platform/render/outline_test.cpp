// The toon outline: an inverted hull as wide as the material's "_OutlineWidth" says, in world or screen
// units.
#include <gtest/gtest.h>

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
