// Whole phone screens built from the interface controls, drawn as the application would draw them:
// the pose screen, the licence window and the background colour and sign-in panels. Each is checked
// for its batching and for the texts that must show, and saved (KELVARO_TEST_PICTURES) for viewing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/draw/check_mark.h"
#include "platform/ui/draw/drop_shadow.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/draw/text_format.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_window.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/draw/ui_draw_fixture.h"

namespace kelvaro::ui::testing {
namespace {

const Color kAccent = Color::FromBytes(0x4F, 0x7D, 0xF3);
const Color kInk = Color::FromBytes(0x1F, 0x29, 0x37);
const Color kMutedInk = Color::FromBytes(0x6B, 0x72, 0x80);
// Slightly see-through, so the stage gradient tints the panels a little and colour checks over a
// panel need a tolerance.
const Color kSurface{1.0f, 1.0f, 1.0f, 0.94f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kTrack = Color::FromBytes(0xE5, 0xE7, 0xEB);
const Color kHairline = Color::FromBytes(0xD1, 0xD5, 0xDB);

// A vertical gradient standing in for the stage behind the interface.
render::TexturePtr Gradient(glm::u8vec3 top, glm::u8vec3 bottom) {
    auto picture = std::make_shared<render::Texture>();
    picture->name = "stage backdrop";
    picture->width = 1;
    picture->height = 64;
    picture->mipmaps = false;
    picture->wrapU = picture->wrapV = render::TextureWrap::ClampToEdge;
    for (int y = 0; y < picture->height; ++y) {
        // Row 0 is the top of the picture. Dividing by height - 1 makes the last row reach the
        // bottom colour exactly: 63 / 63 = 1. A height of 1 would divide by zero.
        const glm::vec3 c =
            glm::mix(glm::vec3(top), glm::vec3(bottom), float(y) / float(picture->height - 1));
        picture->rgba.insert(picture->rgba.end(),
                             {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
    }
    return picture;
}

// Builds styled controls the way the application's scene does, on a 360 × 640 unit phone canvas
// drawn at two pixels per unit.
class GalleryTest : public UiDrawTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it sets its own small pixelSize, which the next
        // lines replace. 720 x 1280 pixels at scale 2 give the 360 x 640 units used for placing.
        UiDrawTest::SetUp();
        canvas.pixelSize = {720.0f, 1280.0f};
        canvas.scaleFactor = 2.0f;
        Image& stage = Box("Stage", {0, 0}, {360, 640}, kWhite);
        stage.sprite = Gradient({0xCF, 0xE0, 0xF5}, {0xF3, 0xEC, 0xE4});
        // The backdrop covers the whole canvas, so it is kept out of hit testing; being created
        // first, it also lies behind the controls.
        stage.raycastTarget = false;
    }

    Image& Panel(const std::string& name, glm::vec2 corner, glm::vec2 size, Color color, float radius,
                 GameObject* parent = nullptr, bool shadow = true) {
        Image& panel = Box(name, corner, size, color, parent);
        // The ShapeStyle is added even for radius 0, and the shadow unless refused, so callers may
        // fetch either with GetComponent and adjust it, as the licence window does with its
        // shadow.
        panel.gameObject().AddComponent<ShapeStyle>().cornerRadius = radius;
        if (shadow) panel.gameObject().AddComponent<DropShadow>();
        return panel;
    }

    Text& Caption(GameObject& parent, const std::string& name, const std::string& text, glm::vec2 corner,
                  glm::vec2 size, float fontSize, Color color = kInk,
                  text::HorizontalAlignment align = text::HorizontalAlignment::Left) {
        // Two objects are made: an area placed at the corner and a text stretched over it. The
        // TextFormat sits on the text's object, so it is reached through the returned Text and not
        // through the area.
        GameObject& area = Element(name, corner, size, &parent);
        Text& caption = Label("Text", text, area, color, fontSize);
        auto& format = caption.gameObject().AddComponent<TextFormat>();
        format.horizontal = align;
        return caption;
    }

    Button& MakeButton(GameObject& parent, const std::string& label, glm::vec2 corner, glm::vec2 size,
                       Color fill, Color ink, float radius, float fontSize = 13.0f) {
        Image& face = Box(label, corner, size, fill, &parent);
        auto& shape = face.gameObject().AddComponent<ShapeStyle>();
        shape.cornerRadius = radius;
        // A white face would hardly stand out from the near-white panels, so only white buttons
        // get an outline here. Other fills that need one must add it themselves, as the colour
        // swatches do.
        if (fill == kWhite) {
            shape.borderWidth = 1.0f;
            shape.borderColor = kHairline;
        }
        auto& button = face.gameObject().AddComponent<Button>();
        button.targetGraphic = &face;
        button.colors.pressed = Color{0.86f, 0.9f, 1.0f, 1.0f};
        button.label = label;
        // The text starts empty because its string comes from button.label. Refresh is called once
        // both label and labelText are set.
        button.labelText = &Label("Label", "", face.gameObject(), ink, fontSize);
        button.Refresh();
        return button;
    }

    Slider& MakeSlider(GameObject& parent, glm::vec2 corner, float width, Color fill, float value) {
        // With width 292 the fill and handle areas are 292 - 22 = 270 wide and start at 11. A
        // value of 0.35 puts the handle's centre at 11 + 0.35 * 270 = 105.5, which is also where
        // the fill ends.
        GameObject& object = Element("Slider", corner, {width, 28}, &parent);
        Box("Track", {0, 11}, {width, 6}, kTrack, &object)
            .gameObject()
            .AddComponent<ShapeStyle>()
            .cornerRadius = 3;
        // The fill and the handle travel between the track's ends less the handle's radius, so the
        // handle never pokes out of the track and the fill always ends under its centre.
        GameObject& fillArea = Element("Fill Area", {11, 11}, {width - 22, 6}, &object);
        Image& fillImage = Box("Fill", {0, 0}, {0, 0}, fill, &fillArea);
        // Reaching back over the inset, so the fill starts at the track's end.
        Stretch(fillImage.gameObject()).sizeDelta.x = 11;
        // The right-hand pivot makes the 11 extra units grow to the left only. At 0.35 the fill is
        // 94.5 + 11 = 105.5 wide and runs from 0 to 105.5; with a centred pivot it would stick out
        // on both sides.
        fillImage.rectTransform()->pivot = {1.0f, 0.5f};
        fillImage.gameObject().AddComponent<ShapeStyle>().cornerRadius = 3;
        GameObject& handleArea = Element("Handle Area", {11, 0}, {width - 22, 28}, &object);
        // The height is relative to the area, which the handle has to be stretched over: 28 - 6 =
        // 22. That equals the width, so corner radius 11 turns the handle into a circle.
        Image& handle = Box("Handle", {0, 0}, {22, -6}, kWhite, &handleArea);
        handle.rectTransform()->pivot = glm::vec2(0.5f);
        auto& handleShape = handle.gameObject().AddComponent<ShapeStyle>();
        handleShape.cornerRadius = 11;
        handleShape.borderWidth = 0.5f;
        handleShape.borderColor = kHairline;
        auto& handleShadow = handle.gameObject().AddComponent<DropShadow>();
        handleShadow.blur = 5;
        handleShadow.offset = {0, -1};
        handleShadow.color.a = 0.3f;
        auto& slider = object.AddComponent<Slider>();
        slider.targetGraphic = &handle;
        slider.fillRect = fillImage.rectTransform();
        slider.handleRect = handle.rectTransform();
        // Set after fillRect and handleRect, so that the value has both parts to place.
        slider.SetValue(value);
        return slider;
    }

    Toggle& MakeToggle(GameObject& parent, const std::string& label, glm::vec2 corner, bool on) {
        GameObject& row = Element(label, corner, {140, 28}, &parent);
        // The margins centre the nested squares: (28 - 22) / 2 = 3 for the box in its row and (22
        // - 16) / 2 = 3 for the mark in the box.
        Image& box = Box("Box", {0, 3}, {22, 22}, kWhite, &row);
        auto& shape = box.gameObject().AddComponent<ShapeStyle>();
        shape.cornerRadius = 6;
        shape.borderWidth = 1.5f;
        shape.borderColor = kHairline;
        Image& mark = Box("Check", {3, 3}, {16, 16}, kAccent, &box.gameObject());
        mark.gameObject().AddComponent<CheckMark>().strokeWidth = 2.5f;
        Caption(row, "Label", label, {30, 0}, {110, 28}, 13);
        auto& toggle = row.AddComponent<Toggle>();
        toggle.targetGraphic = &box;
        toggle.graphic = &mark;
        // Comes after graphic is assigned, since the mark is what shows the state.
        toggle.SetIsOn(on);
        return toggle;
    }

    // The pose screen: slot bar, pose menu with a scrolling grid of poses, options and the mix bar.
    void BuildPoseScreen() {
        Image& bar = Panel("Top Bar", {0, 584}, {360, 56}, kSurface, 0);
        Caption(bar.gameObject(), "Title", "<b>Kelvaro</b>", {16, 0}, {120, 56}, 18);
        for (int slot = 0; slot < 5; ++slot) {
            const bool current = slot == 0;
            // The last slot starts at 168 + 38 * 4 = 320 and ends at 352, leaving 8 units to the
            // canvas edge.
            MakeButton(bar.gameObject(), std::to_string(slot + 1), {168.0f + 38.0f * float(slot), 12},
                       {32, 32}, current ? kAccent : kWhite, current ? kWhite : kInk, 16, 14);
        }

        Image& menu = Panel("Pose Menu", {12, 150}, {228, 420}, kSurface, 18);
        GameObject& menuObject = menu.gameObject();
        Caption(menuObject, "Category", "<b>たつ1</b>", {16, 384}, {150, 28}, 16);
        const char* chips[] = {"たつ1", "たつ2", "すわり", "ねる"};
        for (int i = 0; i < 4; ++i) {
            MakeButton(menuObject, chips[i], {12.0f + 52.0f * float(i), 348}, {48, 28},
                       i == 0 ? kAccent : kTrack, i == 0 ? kWhite : kInk, 14, 12);
        }
        GameObject& viewport = Element("Viewport", {10, 62}, {204, 278}, &menuObject);
        // The mask and the ScrollRect added below share this object, so the area that scrolls is
        // also the area that clips.
        viewport.AddComponent<RectMask>();
        GameObject& content = Element("Content", {0, 0}, {0, 6 * 50.0f}, &viewport);
        auto* contentRect = content.GetComponent<RectTransform>();
        // Anchored along the viewport's top edge with a top pivot, the content hangs down from
        // there. Its width of 0 is an addition to the anchored width and so means the full 204
        // units; six rows of 50 make it 300 high, 22 more than the viewport.
        contentRect->anchorMin = {0.0f, 1.0f};
        contentRect->anchorMax = {1.0f, 1.0f};
        contentRect->pivot = {0.5f, 1.0f};
        for (int i = 0; i < 18; ++i) {
            const int row = i / 3;
            const int column = i % 3;
            char label[16];
            // The zero-padded number becomes part of the object's name, which the pose screen test
            // looks up by path. The longest label takes 10 bytes in UTF-8 plus the terminator,
            // within the 16 reserved.
            std::snprintf(label, sizeof label, "たつ1-%02d", i + 1);
            // Rows count from the top while y counts from the content's bottom. Index 4 is row 1,
            // column 1, at x = 70 and y = 300 - 100 + 4 = 204; the last row ends up at y = 4.
            MakeButton(content, label, {float(column) * 68.0f + 2.0f, 300.0f - float(row + 1) * 50.0f + 4.0f},
                       {64, 44}, kWhite, kInk, 12, 12);
        }
        Image& track = Panel("Scrollbar", {217, 62}, {4, 278}, kTrack, 2, &menuObject, false);
        // Created without a size of its own, because the scrollbar places its handle.
        Image& thumb = Panel("Thumb", {0, 0}, {0, 0}, kMutedInk, 2, &track.gameObject(), false);
        auto& scrollbar = track.gameObject().AddComponent<Scrollbar>();
        scrollbar.handleRect = thumb.rectTransform();
        auto& list = viewport.AddComponent<ScrollRect>();
        list.content = contentRect;
        list.verticalScrollbar = &scrollbar;
        scrollList = &list;
        MakeButton(menuObject, "<b>ランダム</b>", {12, 12}, {204, 40}, kAccent, kWhite, 12, 14);

        Image& options = Panel("Options", {250, 436}, {100, 134}, kSurface, 16);
        MakeToggle(options.gameObject(), "まばたき", {10, 92}, true);
        MakeToggle(options.gameObject(), "視線", {10, 56}, false);
        MakeToggle(options.gameObject(), "影", {10, 20}, true);

        Image& mix = Panel("Mix Bar", {12, 24}, {336, 110}, kSurface, 18);
        MakeButton(mix.gameObject(), "たつ1-01", {12, 62}, {150, 36}, kWhite, kInk, 18, 13);
        MakeButton(mix.gameObject(), "すわり2-03", {174, 62}, {150, 36}, kWhite, kInk, 18, 13);
        MakeSlider(mix.gameObject(), {22, 18}, 292, kAccent, 0.35f);
        Frame();
        // Position 1 is the top of the list. At 0.8 the content sits 0.2 * 22 = 4.4 units higher
        // than there, leaving 17.6 units hidden below the viewport, so the mask cuts through the
        // last row of buttons.
        scrollList->SetVerticalNormalizedPosition(0.8f);
    }

    ScrollRect* scrollList = nullptr;
};

// Dark pixels (text) inside a box given in canvas units.
int InkIn(const Picture& picture, glm::vec2 corner, glm::vec2 size, int threshold = 110) {
    // The factor 2 is the canvas scale set in SetUp; picture boxes are in pixels.
    const PixelBox box{int(corner.x * 2), int(corner.y * 2), int((corner.x + size.x) * 2),
                       int((corner.y + size.y) * 2)};
    // The threshold is a mean over the three channels. kInk sums to 31 + 41 + 55 = 127 and passes
    // the default limit of 330, but kMutedInk sums to 107 + 114 + 128 = 349 and needs a higher
    // threshold.
    return picture.Count(box, [threshold](glm::ivec4 p) { return p.r + p.g + p.b < 3 * threshold; });
}

TEST_F(GalleryTest, PoseScreen) {
    BuildPoseScreen();
    // A finger resting on a pose button shows its pressed state.
    const GameObject* pressed = scene.Find("Canvas/Pose Menu/Viewport/Content/たつ1-05");
    ASSERT_NE(pressed, nullptr);
    // No FingerUp follows, so the button is still held down when the picture is drawn.
    Frame({FingerDown{0, pressed->GetComponent<RectTransform>()->screenRect()->center()}});
    const Picture picture = Draw("pose screen");

    EXPECT_LE(renderer().stats().drawCalls, 6) << "stage picture, the masked list, and the rest";
    EXPECT_GT(InkIn(picture, {16, 584}, {120, 56}), 200) << "the title";
    // Boxes are the parents' corners added up: the mix bar at (12, 24) plus the button at (12, 62)
    // gives (24, 86). The list's viewport starts at (12 + 10, 150 + 62) = (22, 212) in the same
    // way.
    EXPECT_GT(InkIn(picture, {24, 86}, {150, 36}), 100) << "the left pose label";
    EXPECT_GT(InkIn(picture, {22, 300}, {204, 40}), 200) << "pose labels in the list";
    // The list's last row, scrolled past the viewport's bottom, is cut at the mask.
    EXPECT_GT(InkIn(picture, {22, 212}, {204, 8}), 20);
    // This strip from 203 to 211 lies between the top of the wide button below, at 150 + 12 + 40 =
    // 202, and the viewport's bottom at 212, so ink here could only come from an unclipped row.
    EXPECT_EQ(InkIn(picture, {22, 203}, {204, 8}), 0);
}

TEST_F(GalleryTest, LicenceWindow) {
    BuildPoseScreen();
    // Added after the pose screen, so it is painted over it and dims it. The window is its child
    // and therefore comes on top.
    Image& backdrop = Box("Backdrop", {0, 0}, {360, 640}, Color{0.05f, 0.07f, 0.1f, 0.45f});
    Image& window = Panel("Licence Window", {28, 190}, {304, 260}, kWhite, 20, &backdrop.gameObject());
    window.gameObject().GetComponent<DropShadow>()->blur = 24;
    window.gameObject().GetComponent<DropShadow>()->offset = {0, -6};
    auto& modal = window.gameObject().AddComponent<ModalWindow>();
    modal.titleText = &Caption(window.gameObject(), "Title", "", {24, 204}, {256, 36}, 18);
    Text& description = Caption(window.gameObject(), "Description", "", {24, 96}, {256, 104}, 14, kMutedInk);
    auto& format = *description.gameObject().GetComponent<TextFormat>();
    format.vertical = text::VerticalAlignment::Top;
    format.lineSpacing = 4;
    modal.descriptionText = &description;
    modal.title = "<b>利用条件</b>";
    modal.description =
        "このモデルは作者が定めた利用条件に従って利用することができます。\n"
        "<color=#E53935><b>再配布は禁止</b></color>されています。";
    // Both text components and both strings have to be set by now; the captions were created
    // empty.
    modal.Refresh();
    MakeButton(window.gameObject(), "キャンセル", {24, 24}, {122, 44}, kTrack, kInk, 22, 14);
    MakeButton(window.gameObject(), "<b>同意する</b>", {158, 24}, {122, 44}, kAccent, kWhite, 22, 14);
    const Picture picture = Draw("licence window");

    EXPECT_LE(renderer().stats().drawCalls, 6);
    EXPECT_GT(InkIn(picture, {52, 394}, {256, 36}), 150) << "the title";
    // The description is in kMutedInk, which the default threshold would not count.
    EXPECT_GT(InkIn(picture, {52, 286}, {256, 104}, 150), 300) << "the description";
    // This box is already in pixels: the description area (52, 286) to (308, 390) doubled. The red
    // tag differs by 229 - 53 = 176 between red and blue, while the muted ink has more blue than
    // red.
    const int red = picture.Count({104, 572, 616, 780}, [](glm::ivec4 p) { return p.r - p.b > 90; });
    EXPECT_GT(red, 100) << "the coloured warning";
}

TEST_F(GalleryTest, BackgroundColourAndSignInPanels) {
    Image& picker = Panel("Background Colour", {12, 300}, {336, 316}, kSurface, 18);
    GameObject& pickerObject = picker.gameObject();
    Caption(pickerObject, "Title", "<b>背景色</b>", {20, 268}, {200, 32}, 16);
    Image& preview = Box("Preview", {256, 252}, {60, 48}, kWhite, &pickerObject);
    auto& previewShape = preview.gameObject().AddComponent<ShapeStyle>();
    previewShape.cornerRadius = 12;
    previewShape.borderWidth = 1;
    previewShape.borderColor = kHairline;
    auto& colorPicker = pickerObject.AddComponent<ColorPicker>();
    colorPicker.preview = &preview;
    const char* channels[] = {"R", "G", "B", "A"};
    const Color fills[] = {Color::FromBytes(0xEF, 0x44, 0x44), Color::FromBytes(0x22, 0xC5, 0x5E),
                           Color::FromBytes(0x3B, 0x82, 0xF6), kMutedInk};
    // Pointers to the picker's own references, so the loop below can build a row and connect its
    // slider in one step.
    Ref<Slider>* targets[] = {&colorPicker.red, &colorPicker.green, &colorPicker.blue, &colorPicker.alpha};
    for (int i = 0; i < 4; ++i) {
        const float y = 200.0f - 40.0f * float(i);
        Caption(pickerObject, channels[i], channels[i], {20, y}, {20, 28}, 14, kMutedInk);
        *targets[i] = &MakeSlider(pickerObject, {48, y}, 268, fills[i], 0.0f);
    }
    const glm::u8vec3 presets[] = {{0xFF, 0xFF, 0xFF}, {0x1F, 0x29, 0x37}, {0xFD, 0xE6, 0x8A},
                                   {0xA7, 0xF3, 0xD0}, {0xBF, 0xDB, 0xFE}, {0xFB, 0xCF, 0xE8}};
    for (int i = 0; i < 6; ++i) {
        const glm::u8vec3 c = presets[i];
        Button& swatch = MakeButton(pickerObject, "", {22.0f + 50.0f * float(i), 20}, {36, 36},
                                    Color::FromBytes(c.r, c.g, c.b), kInk, 18);
        // MakeButton outlines white faces only, so the border is set here for the coloured
        // swatches as well.
        auto& shape = *swatch.gameObject().GetComponent<ShapeStyle>();
        shape.borderWidth = 1;
        shape.borderColor = kHairline;
    }
    Frame();
    // The sliders were created at 0 and the preview white; this call comes after they are
    // connected so that the picked colour reaches them.
    colorPicker.SetColor(Color{0.98f, 0.78f, 0.55f, 0.9f});

    Image& signIn = Panel("Sign In", {12, 100}, {336, 180}, kSurface, 18);
    Caption(signIn.gameObject(), "Title", "<b>ログインコード</b>", {20, 134}, {296, 32}, 16);
    Image& fieldFace = Box("Code", {20, 72}, {296, 48}, kWhite, &signIn.gameObject());
    auto& fieldShape = fieldFace.gameObject().AddComponent<ShapeStyle>();
    fieldShape.cornerRadius = 12;
    fieldShape.borderWidth = 1.5f;
    fieldShape.borderColor = kAccent;
    GameObject& fieldText = Element("Text Area", {14, 0}, {268, 48}, &fieldFace.gameObject());
    Text& typed = Label("Text", "", fieldText, kInk, 16);
    typed.gameObject().AddComponent<TextFormat>().horizontal = text::HorizontalAlignment::Left;
    auto& field = fieldFace.gameObject().AddComponent<InputField>();
    field.textComponent = &typed;
    field.targetGraphic = &fieldFace;
    // The field is focused when drawn, and a selected tint other than white would darken its face.
    field.colors.selected = kWhite;
    field.SetText("AB12-CD34");
    MakeButton(signIn.gameObject(), "<b>ログイン</b>", {20, 16}, {296, 44}, kAccent, kWhite, 22, 14);
    const glm::vec2 fieldCentre = fieldFace.rectTransform()->screenRect()->center();
    // Press and release go into separate frames, so the field sees a complete tap and takes the
    // focus.
    Frame({FingerDown{0, fieldCentre}});
    Frame({FingerUp{0, fieldCentre}});
    ASSERT_TRUE(field.isFocused());
    const Picture picture = Draw("colour and sign-in");

    EXPECT_LE(renderer().stats().drawCalls, 3);
    // The preview's corner is at (12 + 256, 300 + 252) = (268, 552). The sample at (286, 576) is
    // 18 units in and half way up, clear of the border and the rounded corners.
    const glm::ivec4 swatch = picture.At(int(286 * 2), int((300 + 276) * 2));
    // Worked out, 0.98 * 0.9 * 255 = 224.9 from the colour and 0.1 * 242 = 24.2 from behind it
    // make 249.1.
    EXPECT_NEAR(swatch.r, 0.98 * 0.9 * 255 + 0.1 * 242, 6)
        << "the preview shows the picked colour over the panel";
    EXPECT_GT(InkIn(picture, {46, 172}, {268, 48}), 150) << "the typed code";
}

}  // namespace
}  // namespace kelvaro::ui::testing
