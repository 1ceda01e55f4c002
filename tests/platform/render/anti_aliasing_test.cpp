// Anti-aliasing by quality preset: one sample per pixel with the post-process edge filter comes close to
// multisampling on edges, leaves flat areas as they are, and keeps the colour of edges against a
// transparent background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/primitive_meshes.h"
#include "tests/platform/render/render_fixture.h"

namespace kelvaro::render::testing {
namespace {

// How far a slanted edge's drawn position strays from a straight line, in pixels (root mean square): the
// position in each row is where the row's brightness says the edge lies, to a fraction of a pixel, so stair
// steps stray by up to half a pixel and a smooth edge hardly at all.
double EdgeRoughness(const Texture& image, const PixelRect& band, double inside, double outside) {
    std::vector<double> rows, positions;
    for (int y = band.y; y < band.y + band.height; ++y) {
        double covered = 0.0;
        for (int x = band.x; x < band.x + band.width; ++x) {
            covered +=
                std::clamp((PixelAt(image, x, y).Brightness() - outside) / (inside - outside), 0.0, 1.0);
        }
        rows.push_back(double(y));
        positions.push_back(double(band.x) + covered);
    }
    const double n = double(rows.size());
    double my = 0, mp = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        my += rows[i] / n;
        mp += positions[i] / n;
    }
    double syy = 0, syp = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        syy += (rows[i] - my) * (rows[i] - my);
        syp += (rows[i] - my) * (positions[i] - mp);
    }
    const double slope = syp / syy;
    double squares = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double off = positions[i] - (mp + slope * (rows[i] - my));
        squares += off * off;
    }
    return std::sqrt(squares / n);
}

class AntiAliasingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        floor->gameObject().SetActive(false);
        // A bright unlit square turned a little, so that its edges cross the pixel grid at a slant.
        auto material = MakeStandard({1.0f, 0.9f, 0.3f, 1.0f});
        material->shaderName = "VRM/UnlitTexture";
        MeshRenderer& panel = AddPanel("Panel", material, {0.0f, 0.7f, 0.0f}, 1.2f);
        panel.transform().Rotate({0.0f, 0.0f, 1.0f}, 17.0f, Space::World);
    }

    Texture RenderAt(RenderQuality quality, const std::string& label) {
        renderer().settings() = RendererSettings::ForQuality(quality);
        return Render(label);
    }
};

TEST_F(AntiAliasingTest, EdgeFilterBringsOneSampleCloseToMultisampling) {
    camera->clearColor = Color{0.1f, 0.1f, 0.2f, 1.0f};
    const Texture multisampled = RenderAt(RenderQuality::High, "aa-high");
    const Texture filtered = RenderAt(RenderQuality::Medium, "aa-medium");
    const Texture plain = RenderAt(RenderQuality::Low, "aa-low");

    // The square's right edge, nearly upright, in rows well between its corners.
    const glm::vec2 centre = ToPixel({0.0f, 0.7f, 0.0f});
    const PixelRect band{int(centre.x) + 40, int(centre.y) - 30, 48, 60};
    const double inside = PixelAt(plain, int(centre.x), int(centre.y)).Brightness();
    const double outside = PixelAt(plain, 2, 2).Brightness();
    const double plainRoughness = EdgeRoughness(plain, band, inside, outside);
    const double filteredRoughness = EdgeRoughness(filtered, band, inside, outside);
    const double multisampledRoughness = EdgeRoughness(multisampled, band, inside, outside);
    EXPECT_GT(plainRoughness, 0.2) << "one sample per pixel draws stair steps";
    EXPECT_LT(filteredRoughness, plainRoughness * 0.6) << "the edge filter smooths them";
    EXPECT_LT(multisampledRoughness, plainRoughness * 0.6) << "as multisampling does";

    const Rgba insideColor = PixelAt(plain, int(centre.x), int(centre.y));
    const Rgba insideFiltered = PixelAt(filtered, int(centre.x), int(centre.y));
    EXPECT_EQ(insideFiltered.r, insideColor.r) << "flat areas pass through";
    EXPECT_EQ(insideFiltered.g, insideColor.g);
    EXPECT_EQ(PixelAt(filtered, 2, 2).b, PixelAt(plain, 2, 2).b);
}

TEST_F(AntiAliasingTest, EdgeFilterKeepsEdgeColoursOverATransparentBackground) {
    camera->clearColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    const Texture filtered = RenderAt(RenderQuality::Medium, "aa-medium-transparent");
    const glm::vec2 centre = ToPixel({0.0f, 0.7f, 0.0f});
    const Rgba inside = PixelAt(filtered, int(centre.x), int(centre.y));
    int partlyCovered = 0;
    for (int y = 0; y < filtered.height; ++y) {
        for (int x = 0; x < filtered.width; ++x) {
            const Rgba p = PixelAt(filtered, x, y);
            if (p.a < 40.0 || p.a > 215.0) continue;
            ++partlyCovered;
            // Straight alpha: a partly covered pixel has the square's colour, not one darkened by the
            // transparent black around it.
            EXPECT_NEAR(p.r, inside.r, 12.0) << x << ", " << y;
            EXPECT_NEAR(p.g, inside.g, 12.0) << x << ", " << y;
        }
    }
    EXPECT_GT(partlyCovered, 20) << "the filter blends the square's edges";
    EXPECT_EQ(PixelAt(filtered, 0, 0).a, 0.0);
}

}  // namespace
}  // namespace kelvaro::render::testing
