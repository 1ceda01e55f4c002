#include "platform/ui/draw/ui_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/render_target.h"
#include "platform/ui/button.h"
#include "platform/ui/draw/check_mark.h"
#include "platform/ui/draw/drop_shadow.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/draw/text_format.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/draw/ui_draw_fixture.h"
#include "tests/support/log_capture.h"

namespace kelvaro::ui::testing {
namespace {

using kelvaro::testing::LogCapture;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const Color kInk{0.12f, 0.15f, 0.2f, 1.0f};

bool IsDark(glm::ivec4 p) {
    // A mean below 110 per channel. kInk comes to about 120 in total against the limit of 330, so
    // partly covered glyph edges count too once they are dark enough.
    return p.r + p.g + p.b < 3 * 110;
}
bool IsWhite(glm::ivec4 p) {
    return p.r > 245 && p.g > 245 && p.b > 245;
}

PixelBox BoxOf(glm::vec2 corner, glm::vec2 size) {
    // Corner and size become two corners: (20, 90) with size (200, 50) gives x 20 to 220 and y 90
    // to 140, upper ends excluded. Fractions are cut off.
    return {int(corner.x), int(corner.y), int(corner.x + size.x), int(corner.y + size.y)};
}

render::TexturePtr MakePicture(int width, int height, const std::vector<glm::u8vec4>& topRowFirst) {
    auto picture = std::make_shared<render::Texture>();
    picture->name = "test picture";
    picture->width = width;
    picture->height = height;
    // Without blending between neighbouring pixels a sample has exactly one source colour, which
    // lets tests compare colours for equality.
    picture->filter = render::TextureFilter::Nearest;
    picture->mipmaps = false;
    picture->wrapU = picture->wrapV = render::TextureWrap::ClampToEdge;
    for (const glm::u8vec4& p : topRowFirst) picture->rgba.insert(picture->rgba.end(), {p.r, p.g, p.b, p.a});
    return picture;
}

using UiRendererTest = UiDrawTest;

TEST_F(UiRendererTest, JapaneseAndEnglishLabelsDrawInkCentredInsideTheirButtons) {
    // Light enough not to count as dark, since the whole picture is searched for stray ink below.
    background = Color{0.9f, 0.92f, 0.95f, 1.0f};
    struct Case {
        const char* text;
        glm::vec2 corner;
    };
    const Case cases[] = {{"たつ1-01", {20, 90}}, {"Random", {20, 20}}};
    const glm::vec2 size(200, 50);
    std::vector<Text*> labels;
    for (const Case& c : cases) {
        Image& button = Box(c.text, c.corner, size, kWhite);
        labels.push_back(&Label("Label", c.text, button.gameObject(), kInk, 20.0f));
    }
    const Picture picture = Draw("labels");

    int inkInside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PixelBox area = BoxOf(c.corner, size);
        const int ink = picture.Count(area, IsDark);
        EXPECT_GT(ink, 80);
        inkInside += ink;
        const PixelBox bounds = picture.Bounds(area, IsDark);
        // The middle of the ink is compared with the middle of the button: for the first case x =
        // 20 + 100 = 120 and y = 90 + 25 = 115. An empty label would already have failed the count
        // above.
        EXPECT_NEAR((bounds.x0 + bounds.x1) * 0.5, c.corner.x + size.x * 0.5, 4.0);
        EXPECT_NEAR((bounds.y0 + bounds.y1) * 0.5, c.corner.y + size.y * 0.5, 6.0);
    }
    // The buttons do not overlap, so the sum over both equals the whole picture's count only if no
    // glyph leaves its button.
    EXPECT_EQ(picture.Count(picture.Whole(), IsDark), inkInside) << "ink outside the buttons";

    // Other kana draw other shapes: the label is set in real glyphs, not a placeholder box.
    labels[0]->text = "すわ1-01";
    const Picture other = Draw("other kana");
    int changed = 0;
    // The area of the first button, the only one whose text changed.
    for (int y = 90; y < 140; ++y)
        for (int x = 20; x < 220; ++x)
            changed += ChannelDistance(picture.At(x, y), other.At(x, y)) > 100 ? 1 : 0;
    EXPECT_GT(changed, 40);
}

TEST_F(UiRendererTest, ColourTagColoursItsRunAndBoldTagThickensIt) {
    background = kWhite;
    GameObject& line = Element("Line", {10, 90}, {220, 50});
    Text& coloured =
        Label("Coloured", "<color=#E53935>Red</color> Blue", line, Color{0.1f, 0.3f, 0.9f, 1.0f}, 28);
    coloured.gameObject().AddComponent<TextFormat>().horizontal = text::HorizontalAlignment::Left;
    GameObject& plainBox = Element("Plain", {10, 10}, {100, 50});
    GameObject& boldBox = Element("Bold", {120, 10}, {100, 50});
    Label("Plain", "Bold", plainBox, kBlack, 28);
    Label("Bold", "<b>Bold</b>", boldBox, kBlack, 28);
    const Picture picture = Draw("rich text");

    // White has no difference between red and blue, so the background never counts. The tag colour
    // differs by 229 - 53 = 176 and the base colour by about 204 the other way, which leaves
    // half-covered edge pixels just above 80.
    const auto red = [](glm::ivec4 p) { return p.r - p.b > 80; };
    const auto blue = [](glm::ivec4 p) { return p.b - p.r > 80; };
    const PixelBox lineArea = BoxOf({10, 90}, {220, 50});
    EXPECT_GT(picture.Count(lineArea, red), 60);
    EXPECT_GT(picture.Count(lineArea, blue), 60);
    // Bounds are half-open, so equality means that the two runs touch without overlapping.
    EXPECT_LE(picture.Bounds(lineArea, red).x1, picture.Bounds(lineArea, blue).x0)
        << "the tag's run comes first";

    // Adds up darkness instead of counting pixels, so a stroke that widens by part of a pixel
    // still raises the sum. One channel is enough for black on white.
    const auto inkSum = [&](const PixelBox& area) {
        long sum = 0;
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) sum += 255 - picture.At(x, y).g;
        return sum;
    };
    EXPECT_GT(double(inkSum(BoxOf({120, 10}, {100, 50}))), 1.15 * double(inkSum(BoxOf({10, 10}, {100, 50}))));
}

TEST_F(UiRendererTest, OpacityIsColourAlphaTimesEveryFadeGroupAbove) {
    background = kBlack;
    struct Case {
        std::vector<float> groupAlphas;  // outermost first
        float colourAlpha;
        int expected;
    };
    const Case cases[] = {
        {{1.0f}, 1.0f, 255}, {{0.5f}, 1.0f, 128}, {{0.5f, 0.5f}, 1.0f, 64}, {{0.5f}, 0.5f, 64}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* parent = &Element("Column", {10.0f + 55.0f * float(i), 40}, {40, 80});
        // A group is put on the current parent before the next level is created inside it, so the
        // panel ends up below them all. For {0.5, 0.5} the factors are 0.5 * 0.5 * 1 = 0.25, or 64
        // of 255.
        for (float alpha : cases[i].groupAlphas) {
            parent->AddComponent<FadeGroup>().alpha = alpha;
            parent = &Element("Group", {0, 0}, {40, 80}, parent);
        }
        Box("Panel", {0, 0}, {40, 80}, Color{1.0f, 1.0f, 1.0f, cases[i].colourAlpha}, parent);
    }
    const Picture picture = Draw("fades");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Column i covers x from 10 + 55 * i for 40 units and y from 40 to 120, so this is its
        // centre.
        const glm::ivec4 p = picture.At(30 + 55 * int(i), 80);
        EXPECT_NEAR(p.r, cases[i].expected, 2);
        EXPECT_NEAR(p.g, cases[i].expected, 2);
        // Blending a see-through panel must leave the opaque background's alpha alone.
        EXPECT_EQ(p.a, 255);
    }
}

TEST_F(UiRendererTest, RectMaskClipsItsSubtreeAndNothingElse) {
    background = kBlack;
    GameObject& viewport = Element("Viewport", {50, 40}, {100, 80});
    viewport.AddComponent<RectMask>();
    Box("Wide", {-40, 20}, {200, 40}, kWhite, &viewport);  // x 10..210, y 60..100
    GameObject& inner = Element("Inner", {60, 0}, {80, 80}, &viewport);
    inner.AddComponent<RectMask>();
    Box("Nested", {-10, 0}, {30, 15}, Color{1, 0, 0, 1}, &inner);  // x 100..130; the masks leave 110..130
    Box("After", {170, 10}, {40, 40}, kWhite);
    const Picture picture = Draw("mask");

    // The exact count works because the box and mask edges lie on whole pixels. The nested red box
    // spans y 40 to 55 and stays out of this area.
    EXPECT_EQ(picture.Count({50, 60, 150, 100}, IsWhite), 100 * 40) << "inside the mask";
    EXPECT_EQ(picture.Count({10, 60, 50, 100}, IsWhite), 0) << "left of the mask";
    EXPECT_EQ(picture.Count({150, 60, 170, 100}, IsWhite), 0) << "right of the mask";
    EXPECT_TRUE(IsWhite(picture.At(100, 80)));
    const auto red = [](glm::ivec4 p) { return p.r > 200 && p.g < 50; };
    // The viewport ends at x = 150 and the inner mask starts at 50 + 60 = 110, so of the red box's
    // x 100 to 130 only 110 to 130 remains, 15 pixels high.
    EXPECT_EQ(picture.Count(picture.Whole(), red), 20 * 15) << "only the part inside both masks";
    EXPECT_TRUE(IsWhite(picture.At(190, 30))) << "a later sibling is not clipped";
}

TEST_F(UiRendererTest, HiddenOrInvisibleGraphicsDrawNothing) {
    background = kBlack;
    struct Case {
        const char* name;
        void (*hide)(GameObject& holder, Graphic& graphic);  // applied to the panel and to its label
    };
    const Case cases[] = {
        {"inactive object", [](GameObject&, Graphic& g) { g.gameObject().SetActive(false); }},
        {"inactive parent", [](GameObject& holder, Graphic&) { holder.SetActive(false); }},
        {"disabled graphic", [](GameObject&, Graphic& g) { g.SetEnabled(false); }},
        {"transparent colour", [](GameObject&, Graphic& g) { g.color.a = 0.0f; }},
        {"faded-out group",
         [](GameObject& holder, Graphic&) { holder.AddComponent<FadeGroup>().alpha = 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = Element("Holder", {20, 20}, {200, 120});
        Image& panel = Box("Panel", {10, 10}, {180, 100}, kWhite, &holder);
        Text& label = Label("Label", "たつ1-01", holder, kWhite);
        // The change is applied once for the panel and once for the label. Cases that act on the
        // holder therefore run twice on the same object and have to stay hidden after the second
        // call.
        c.hide(holder, panel);
        c.hide(holder, label);
        const Picture picture = Draw(c.name);
        EXPECT_EQ(picture.Count(picture.Whole(), [](glm::ivec4 p) { return p.r + p.g + p.b > 0; }), 0);
        // Stricter than a black picture: the graphics must be left out, not drawn with zero
        // opacity.
        EXPECT_EQ(renderer().stats().quads, 0);
        // Removed so that the next case starts with an empty canvas.
        scene.Destroy(holder);
    }
}

TEST_F(UiRendererTest, SliderFillAndHandleFollowTheValue) {
    background = kWhite;
    GameObject& sliderObject = Element("Slider", {20, 60}, {200, 40});
    Box("Track", {0, 10}, {200, 20}, Color{0.85f, 0.87f, 0.9f, 1.0f}, &sliderObject);
    GameObject& fillArea = Element("Fill Area", {0, 10}, {200, 20}, &sliderObject);
    Image& fill = Box("Fill", {0, 0}, {0, 0}, Color{0.0f, 0.0f, 1.0f, 1.0f}, &fillArea);
    Stretch(fill.gameObject());
    GameObject& handleArea = Element("Handle Area", {0, 10}, {200, 20}, &sliderObject);
    Image& handle = Box("Handle", {0, 0}, {16, 10}, Color{1.0f, 0.0f, 0.0f, 1.0f}, &handleArea);
    // A centred pivot puts the handle's middle, and not its left edge, at the value.
    handle.rectTransform()->pivot = glm::vec2(0.5f);
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();

    const auto blue = [](glm::ivec4 p) { return p.b > 200 && p.r < 60; };
    const auto red = [](glm::ivec4 p) { return p.r > 200 && p.b < 60; };
    for (float value : {0.0f, 0.25f, 0.6f, 1.0f}) {
        SCOPED_TRACE(value);
        slider.SetValue(value);
        const Picture picture = Draw("value " + std::to_string(value));
        // The track starts at x = 20 and is 200 wide, so the values land at 20, 70, 140 and 220.
        const int at = 20 + int(200.0f * value);
        const PixelBox handleBounds = picture.Bounds(picture.Whole(), red);
        EXPECT_NEAR((handleBounds.x0 + handleBounds.x1) * 0.5, at, 1.0);
        const PixelBox fillBounds = picture.Bounds(picture.Whole(), blue);
        // The 16 pixel wide handle hides the fill's last 8 pixels, so the fill is only looked for
        // where enough of it shows. At 0.25 the handle covers 62 to 78, and the blue has to reach
        // at least x = 61.
        if (at - 8 > 22) {
            EXPECT_LE(fillBounds.x0, 21);
            EXPECT_GE(fillBounds.x1, at - 9);
        }
        // At value 0 no blue is found and the inside-out result has x1 = 0, so this holds there as
        // well.
        EXPECT_LE(fillBounds.x1, at + 1) << "no fill beyond the value";
    }
}

TEST_F(UiRendererTest, ButtonTargetIsTintedByItsState) {
    background = kBlack;
    // White over black, so the sampled channel shows the state's tint directly, including any
    // transparency in it.
    Image& image = Box("Button", {70, 60}, {100, 40}, kWhite);
    auto& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    const glm::vec2 centre(120, 80);

    EXPECT_NEAR(Draw("normal").At(120, 80).r, 255, 1);
    Frame({FingerDown{0, centre}});
    EXPECT_NEAR(Draw("pressed").At(120, 80).r, 199, 2);
    // The finger lifts inside the button, which leaves it selected instead of returning it to
    // normal; the later value of 245 tells the two apart.
    Frame({FingerUp{0, centre}});
    Frame();
    EXPECT_NEAR(Draw("selected by the press").At(120, 80).r, 245, 1);
    button.interactable = false;
    // No frame runs after the flag changes, so the tint has to follow from the state at drawing
    // time.
    EXPECT_NEAR(Draw("disabled").At(120, 80).r, 100, 2);
}

TEST_F(UiRendererTest, AControlHiddenAndShownAgainIsDrawnAndTintedAgain) {
    background = kBlack;
    Image& image = Box("Button", {70, 60}, {100, 40}, kWhite);
    auto& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    button.colors.normal = Color{0.5f, 0.5f, 0.5f, 1.0f};

    EXPECT_NEAR(Draw("shown").At(120, 80).r, 128, 2);
    image.gameObject().SetActive(false);
    EXPECT_EQ(Draw("hidden").At(120, 80).r, 0);
    image.gameObject().SetActive(true);
    EXPECT_NEAR(Draw("shown again").At(120, 80).r, 128, 2);
    // A disabled control tints nothing; its graphic is still drawn.
    button.SetEnabled(false);
    EXPECT_NEAR(Draw("control disabled").At(120, 80).r, 255, 1);
    button.SetEnabled(true);
    EXPECT_NEAR(Draw("control enabled again").At(120, 80).r, 128, 2);
}

TEST_F(UiRendererTest, InputFieldBeingEditedShowsABlinkingCaretAfterItsText) {
    background = kWhite;
    Image& box = Box("Field", {20, 60}, {200, 40}, Color{0.95f, 0.95f, 0.95f, 1.0f});
    GameObject& textArea = Element("Text Area", {10, 0}, {180, 40}, &box.gameObject());
    Text& shown = Label("Text", "", textArea, kInk, 18);
    shown.gameObject().AddComponent<TextFormat>().horizontal = text::HorizontalAlignment::Left;
    auto& field = box.gameObject().AddComponent<InputField>();
    field.targetGraphic = &box;
    field.textComponent = &shown;
    field.SetText("AB12");
    const PixelBox area = BoxOf({20, 60}, {200, 40});

    // Taken before the focus, as the reference that the later pictures are compared with.
    const Picture idle = Draw("idle");
    Frame({FingerDown{0, {120, 80}}});
    Frame({FingerUp{0, {120, 80}}});
    ASSERT_TRUE(field.isFocused());
    // The caret starts out visible, and the next picture has to fall within that first half
    // second. Two frames take only about 0.03 s.
    ASSERT_LT(scene.time().time, 0.5);
    const Picture shownCaret = Draw("caret");
    const auto differs = [](const Picture& a, const Picture& b, const PixelBox& box) {
        // Works like Picture::Bounds but on the difference of two pictures. When nothing differs,
        // x0 stays at the right edge of the box, 220 here, which the checks for a missing caret
        // rely on.
        PixelBox found{box.x1, box.y1, box.x0, box.y0};
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                if (ChannelDistance(a.At(x, y), b.At(x, y)) > 60)
                    found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1),
                             std::max(found.y1, y + 1)};
        return found;
    };
    const PixelBox caret = differs(idle, shownCaret, area);
    const PixelBox textInk = idle.Bounds(area, IsDark);
    ASSERT_LT(caret.x0, caret.x1) << "no caret drawn";
    EXPECT_LE(caret.x1 - caret.x0, 4);
    EXPECT_GE(caret.y1 - caret.y0, 18);
    // The caret stands right of the last glyph's ink, at most 4 pixels away.
    EXPECT_GE(caret.x0, textInk.x1);
    EXPECT_LE(caret.x0, textInk.x1 + 4);

    while (scene.time().time < 0.6) Frame();
    EXPECT_GT(differs(idle, Draw("blink off"), area).x0, area.x1 - 1)
        << "hidden in the second half of the blink";

    // Return ends the edit. The wait to 1.1 s then goes past the hidden phase, so a missing caret
    // is due to the ended edit and not to the blink.
    Frame({KeyChange{Key::Return, true}});
    ASSERT_FALSE(field.isFocused());
    while (scene.time().time < 1.1) Frame();
    EXPECT_GT(differs(idle, Draw("edit ended"), area).x0, area.x1 - 1) << "no caret after the edit";
}

TEST_F(UiRendererTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
    background = kWhite;
    Image& box = Box("Toggle", {104, 64}, {32, 32}, kWhite);
    auto& style = box.gameObject().AddComponent<ShapeStyle>();
    style.cornerRadius = 6;
    style.borderWidth = 2;
    style.borderColor = Color{0.6f, 0.6f, 0.6f, 1.0f};
    Image& mark = Box("Check", {0, 0}, {0, 0}, Color{0.0f, 0.3f, 1.0f, 1.0f}, &box.gameObject());
    Stretch(mark.gameObject());
    mark.gameObject().AddComponent<CheckMark>();
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    // The grey border and white face have equal red and blue, so only the mark can match.
    const auto blue = [](glm::ivec4 p) { return p.b - p.r > 100; };

    toggle.SetIsOn(true);
    const Picture on = Draw("on");
    EXPECT_GT(on.Count(BoxOf({104, 64}, {32, 32}), blue), 60);
    // The box spans x 104 to 136 and y 64 to 96, so this is its upper right part. A mark drawn
    // upside down would miss it.
    EXPECT_GT(on.Count({122, 82, 136, 96}, blue), 5) << "the tick's long stroke rises to the right";
    EXPECT_EQ(on.Count({104, 84, 114, 96}, blue), 0) << "the top-left corner stays clear";
    // The counts for the whole picture and for the box agree only if the mark stays inside the
    // box.
    EXPECT_EQ(on.Count(on.Whole(), blue), on.Count(BoxOf({104, 64}, {32, 32}), blue));

    toggle.SetIsOn(false);
    EXPECT_EQ(Draw("off").Count(on.Whole(), blue), 0);
}

TEST_F(UiRendererTest, ShapesHaveRoundedCornersBordersAndSoftShadows) {
    background = kBlack;
    Image& rounded = Box("Rounded", {10, 40}, {100, 80}, kWhite);
    rounded.gameObject().AddComponent<ShapeStyle>().cornerRadius = 20;
    Image& framed = Box("Framed", {130, 40}, {100, 80}, kWhite);
    auto& frame = framed.gameObject().AddComponent<ShapeStyle>();
    frame.borderWidth = 4;
    frame.borderColor = Color{1, 0, 0, 1};
    auto& shadow = framed.gameObject().AddComponent<DropShadow>();
    shadow.color = Color{1, 1, 1, 0.5f};  // light, so it shows on black
    const Picture picture = Draw("shapes");

    // The corner's circle is centred at (30, 60) with radius 20. This pixel's centre is 18.5 away
    // on both axes, about 26 in all, and so outside the shape.
    EXPECT_LT(picture.At(11, 41).r, 10) << "rounded away";
    EXPECT_GT(picture.At(11, 80).r, 200) << "the straight left edge";
    EXPECT_GT(picture.At(60, 41).r, 200) << "the straight bottom edge";
    EXPECT_TRUE(IsWhite(picture.At(60, 80)));

    // One pixel in from the left edge at 130, within the 4 pixel border; (180, 80) below is well
    // inside it.
    const glm::ivec4 border = picture.At(131, 80);
    EXPECT_GT(border.r, 200);
    EXPECT_LT(border.g, 40);
    EXPECT_TRUE(IsWhite(picture.At(180, 80)));
    EXPECT_GT(picture.At(180, 36).r, 20) << "the shadow below the panel";
    // White at alpha 0.5 over black cannot exceed about 128, so a brighter pixel would mean more
    // than the shadow is there.
    EXPECT_LT(picture.At(180, 36).r, 128);
    EXPECT_EQ(picture.At(180, 20).r, 0) << "the shadow fades out";
}

TEST_F(UiRendererTest, PicturesShowTheirPixelsAndFollowTheirRevision) {
    background = kBlack;
    const glm::u8vec4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
        white{255, 255, 255, 255};
    // Listed top row first, while At counts y from the bottom, so red appears at y = 105 and blue
    // at y = 55.
    const render::TexturePtr picture = MakePicture(2, 2, {red, green, blue, white});
    Box("Sprite", {10, 30}, {100, 100}, kWhite).sprite = picture;
    auto& raw = Element("Raw", {130, 30}, {100, 100}).AddComponent<RawImage>();
    raw.texture = picture;
    raw.uvRect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
    Box("Half transparent", {115, 140}, {10, 10}, kWhite).sprite = MakePicture(1, 1, {{255, 0, 0, 128}});

    Picture drawn = Draw("pictures");
    EXPECT_EQ(drawn.At(35, 105), glm::ivec4(255, 0, 0, 255)) << "top left";
    EXPECT_EQ(drawn.At(85, 105), glm::ivec4(0, 255, 0, 255)) << "top right";
    EXPECT_EQ(drawn.At(35, 55), glm::ivec4(0, 0, 255, 255)) << "bottom left";
    EXPECT_EQ(drawn.At(85, 55), glm::ivec4(255, 255, 255, 255)) << "bottom right";
    // The right half holds only green above white, so both ends of the upper row must be green;
    // red at x = 140 would mean that uvRect was ignored.
    EXPECT_EQ(drawn.At(140, 105), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(drawn.At(220, 105), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(drawn.At(140, 55), glm::ivec4(255, 255, 255, 255));
    EXPECT_NEAR(drawn.At(120, 145).r, 128, 2);

    // Index 1 is the green byte of the first pixel. The renderer is expected to keep its uploaded
    // copy until revision changes, so whoever edits pixels has to raise it.
    picture->rgba[1] = 255;  // red becomes yellow, but the revision says nothing changed
    EXPECT_EQ(Draw("unchanged revision").At(35, 105), glm::ivec4(255, 0, 0, 255));
    picture->revision += 1;
    EXPECT_EQ(Draw("new revision").At(35, 105), glm::ivec4(255, 255, 0, 255));
}

TEST_F(UiRendererTest, PictureThatCannotBeUploadedIsSkippedAndLoggedOnce) {
    background = kBlack;
    LogCapture warnings({LogLevel::Warning});
    auto broken = MakePicture(1, 1, {{255, 255, 255, 255}});
    broken->name = "broken.png";
    // A 64 x 1 picture needs 256 bytes and only 4 are present, so the upload has to be refused.
    broken->width = 64;  // the pixels no longer match the size
    Box("Broken", {10, 10}, {100, 100}, kWhite).sprite = broken;
    Box("Fine", {130, 10}, {100, 100}, kWhite);

    const Picture first = Draw("first");
    const Picture second = Draw("second");
    EXPECT_EQ(first.At(60, 60).r, 0);
    EXPECT_EQ(second.At(60, 60).r, 0);
    EXPECT_TRUE(IsWhite(second.At(180, 60)));
    // Two drawings give one message, so the failure is remembered between frames and does not
    // flood the log. The white box beside it shows that the rest is still drawn.
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find("broken.png"), std::string::npos);
}

TEST_F(UiRendererTest, TextsAreLaidOutAgainOnlyWhenTheirLookChanges) {
    GameObject& first = Element("First", {10, 10}, {200, 40});
    GameObject& second = Element("Second", {10, 80}, {200, 40});
    Text& a = Label("A", "たつ1-01", first, kWhite);
    Label("B", "Random", second, kWhite);

    struct Step {
        const char* change;
        void (*apply)(Text& text, GameObject& holder);
        int expectedLayouts;
    };
    // Steps build on one another and touch only the first text, so after the first drawing at most
    // one layout is due; a 2 would mean that the second text was redone too. Moving and fading
    // expect 0, as neither changes the laid-out glyphs, while a new width can change the wrapping.
    const Step steps[] = {
        {"first frame", [](Text&, GameObject&) {}, 2},
        {"nothing", [](Text&, GameObject&) {}, 0},
        {"string", [](Text& t, GameObject&) { t.text = "すわ1-02"; }, 1},
        {"moved", [](Text&, GameObject& h) { h.GetComponent<RectTransform>()->anchoredPosition.x += 5; }, 0},
        {"resized", [](Text&, GameObject& h) { h.GetComponent<RectTransform>()->sizeDelta.x -= 20; }, 1},
        {"font size", [](Text& t, GameObject&) { t.fontSize = 22; }, 1},
        {"colour", [](Text& t, GameObject&) { t.color.g = 0.5f; }, 1},
        {"format", [](Text& t, GameObject&) { t.gameObject().AddComponent<TextFormat>().wrap = false; }, 1},
        {"faded", [](Text&, GameObject& h) { h.AddComponent<FadeGroup>().alpha = 0.5f; }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // The label stretches over its holder, so resizing the holder resizes the text.
        step.apply(a, first);
        Draw(step.change);
        EXPECT_EQ(renderer().stats().textsLaidOut, step.expectedLayouts);
    }
}

TEST_F(UiRendererTest, PanelsShapesAndLabelsShareOneDrawCall) {
    for (int i = 0; i < 8; ++i) {
        Image& panel = Box("Panel", {10.0f + 28.0f * float(i), 20}, {24, 120}, kWhite);
        panel.gameObject().AddComponent<ShapeStyle>().cornerRadius = 6;
        panel.gameObject().AddComponent<DropShadow>();
        Label("Label", i % 2 == 0 ? "たつ" : "<b>Go</b>", panel.gameObject(), kInk, 12);
    }
    Draw("shared");
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    // At least a shadow, a face and one glyph for each of the 8 panels, which shows that the
    // single draw call really held them.
    EXPECT_GE(renderer().stats().quads, 8 * 3);

    // A picture and a mask each need a batch of their own; what follows them shares again.
    Box("Picture", {10, 145}, {10, 10}, kWhite).sprite = MakePicture(1, 1, {{0, 255, 0, 255}});
    Element("Masked", {30, 145}, {50, 10}).AddComponent<RectMask>();
    // 60 units wide in a 50 unit mask, so there is something to clip.
    Box("Inside", {0, 0}, {60, 10}, kWhite, scene.Find("Canvas/Masked"));
    Box("Last", {100, 145}, {10, 10}, kWhite);
    Draw("separate");
    EXPECT_EQ(renderer().stats().drawCalls, 3);
}

TEST_F(UiRendererTest, WithoutAFontShapesAreStillDrawnAndTextsAreNot) {
    LogCapture errors({LogLevel::Error});
    auto fontless = UiRenderer::Create(text::FontLibrary::FromFiles({"/nonexistent/font.ttc", {}}));
    ASSERT_TRUE(fontless.has_value());
    EXPECT_EQ(errors.messages.size(), 1u);

    Image& panel = Box("Panel", {20, 20}, {200, 120}, kWhite);
    Label("Label", "たつ1-01", panel.gameObject(), kBlack, 24);
    render::RenderTarget target;
    ASSERT_TRUE(target.Allocate(240, 160, GL_RGBA8, false).has_value());
    target.Bind();
    fontless.value()->Draw(scene, {240, 160});
    glm::u8vec4 pixel;
    glReadPixels(120, 80, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(fontless.value()->stats().quads, 1);
    EXPECT_EQ(pixel, glm::u8vec4(255, 255, 255, 255));
}

// The same program on OpenGL ES 3.0, as phone browsers run it.
class UiRendererOnGlesTest : public UiDrawTest {
protected:
    // Hides the base version, and the test framework calls this one for the suite. The static
    // context and renderer are those of UiDrawTest; suites run one after another, so the previous
    // one has released them by then.
    static void SetUpTestSuite() { StartGl(host::GlApi::OpenGLES30); }
};

TEST_F(UiRendererOnGlesTest, DrawsARoundedButtonWithItsJapaneseLabel) {
    background = kBlack;
    Image& button = Box("Button", {20, 50}, {200, 60}, kWhite);
    button.gameObject().AddComponent<ShapeStyle>().cornerRadius = 16;
    Label("Label", "<b>たつ</b>1-01", button.gameObject(), kInk, 22);
    const Picture picture = Draw("gles");
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    // The label mixes a bold run with plain text, and both are counted together as ink.
    EXPECT_GT(picture.Count(BoxOf({20, 50}, {200, 60}), IsDark), 80);
    // Left of the centred label and half way up, where only the face shows.
    EXPECT_TRUE(IsWhite(picture.At(30, 80)));
    // With radius 16 the corner's circle is centred at (36, 66). The pixel's centre lies 14.5 away
    // on both axes, about 20.5 in all, and so outside it.
    EXPECT_LT(picture.At(21, 51).r, 10) << "rounded away";
}

}  // namespace
}  // namespace kelvaro::ui::testing
