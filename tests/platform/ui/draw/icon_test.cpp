// The icon set drawn by the interface renderer: each icon keeps to its box, draws a shape of its own,
// and the arrows point where their names say.

#include "platform/ui/draw/icon.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/platform/ui/draw/ui_draw_fixture.h"

namespace kelvaro::ui::testing {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.3f, 1.0f, 1.0f};
constexpr int kBoxSize = 40;

bool IsInk(glm::ivec4 p) {
    return p.b - p.r > 60;
}

class IconTest : public UiDrawTest {
protected:
    void SetUp() override {
        UiDrawTest::SetUp();
        background = kWhite;
    }

    // Draws one icon alone in a kBoxSize box at (100, 60).
    Picture DrawIcon(IconShape shape) {
        Image& image = Box("Icon", {kCorner.x, kCorner.y}, {kBoxSize, kBoxSize}, kBlue);
        Icon& icon = image.gameObject().AddComponent<Icon>();
        icon.shape = shape;
        icon.strokeWidth = 3.0f;
        Picture picture = Draw("icon" + std::to_string(int(shape)));
        scene.Destroy(image.gameObject());
        return picture;
    }

    static constexpr glm::ivec2 kCorner{100, 60};
    static constexpr PixelBox kBox{kCorner.x, kCorner.y, kCorner.x + kBoxSize, kCorner.y + kBoxSize};
};

// The centre of the icon's ink, relative to the box's centre.
glm::vec2 InkCentre(const Picture& picture, const PixelBox& box) {
    glm::vec2 sum(0.0f);
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (!IsInk(picture.At(x, y))) continue;
            sum += glm::vec2(float(x), float(y));
            ++count;
        }
    }
    const glm::vec2 middle(float(box.x0 + box.x1) * 0.5f, float(box.y0 + box.y1) * 0.5f);
    return count > 0 ? sum / float(count) - middle : glm::vec2(0.0f);
}

TEST_F(IconTest, EveryIconKeepsToItsBoxAndLooksUnlikeTheOthers) {
    std::array<Picture, kIconShapeCount> pictures;
    for (int i = 0; i < kIconShapeCount; ++i) {
        const Picture picture = DrawIcon(static_cast<IconShape>(i));
        const int inside = picture.Count(kBox, IsInk);
        EXPECT_EQ(picture.Count(picture.Whole(), IsInk), inside) << "icon " << i << " draws outside its box";
        EXPECT_GT(inside, kBoxSize * kBoxSize / 12) << "icon " << i << " is nearly empty";
        EXPECT_LT(inside, kBoxSize * kBoxSize / 2) << "icon " << i << " is a blot, not a line drawing";
        pictures[size_t(i)] = picture;
    }
    for (int i = 0; i < kIconShapeCount; ++i) {
        for (int j = i + 1; j < kIconShapeCount; ++j) {
            int differing = 0;
            for (int y = kBox.y0; y < kBox.y1; ++y) {
                for (int x = kBox.x0; x < kBox.x1; ++x) {
                    differing += IsInk(pictures[size_t(i)].At(x, y)) != IsInk(pictures[size_t(j)].At(x, y));
                }
            }
            EXPECT_GT(differing, 40) << "icons " << i << " and " << j << " look alike";
        }
    }
}

TEST_F(IconTest, ArrowsPointTheirWay) {
    struct Case {
        IconShape shape;
        glm::vec2 direction;
    };
    constexpr float kDiagonal = 0.70710678f;
    const std::array<Case, 6> cases{{{IconShape::ArrowUp, {0.0f, 1.0f}},
                                     {IconShape::ArrowDown, {0.0f, -1.0f}},
                                     {IconShape::ArrowLeft, {-1.0f, 0.0f}},
                                     {IconShape::ArrowRight, {1.0f, 0.0f}},
                                     {IconShape::ArrowAway, {kDiagonal, kDiagonal}},
                                     {IconShape::ArrowToward, {-kDiagonal, -kDiagonal}}}};
    for (const Case& c : cases) {
        // The head holds more ink than the tail, so the ink leans towards the tip.
        const glm::vec2 lean = InkCentre(DrawIcon(c.shape), kBox);
        EXPECT_GT(glm::dot(lean, c.direction), 2.0f) << "arrow " << int(c.shape);
        EXPECT_LT(std::abs(lean.x * c.direction.y - lean.y * c.direction.x), 1.0f)
            << "arrow " << int(c.shape);
    }
}

}  // namespace
}  // namespace kelvaro::ui::testing
