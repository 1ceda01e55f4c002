// The capture across its frames, the file it saves and the album copy, the preview's size rule, and the
// share: its text, the file it sends and the analytics event of a completed share.
#include "app/looks/picture_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/looks/capture_size_option.h"
#include "app/looks/option_flags.h"
#include "app/looks/rendered_frames.h"
#include "app/panels/interface_kit.h"
#include "platform/ui/rect_transform.h"
#include "tests/app/looks/capture_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr const char* kEnglishStatement =
    "When posting to social networking sites, please do not share photos that may cause problems for "
    "SNS.Transparent images change their transparency depending on where they are shared.";
constexpr const char* kJapaneseStatement =
    "SNSへ投稿する際は、SNSへ迷惑をかける写真を共有しないようお願い致します。透過画像は、共有先により透過状態"
    "が変わります。";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureCapture, HidesTheInterfaceSavesTheFrameAndShowsThePreviewAfterAPause) {
    CaptureFixture f;
    f.capture->Capture();
    EXPECT_FALSE(f.layer->activeSelf());
    EXPECT_FALSE(f.controls.cameraButton->gameObject().activeSelf());
    EXPECT_FALSE(f.controls.hideInterfaceButton->activeSelf());
    EXPECT_FALSE(f.controls.cameraButton->interactable);
    f.capture->Capture();  // refused while the first one runs

    f.Frames(3);
    ASSERT_EQ(PngFileNames(f.data.path()), std::vector<std::string>{"20270102034501.png"})
        << "one capture, one picture";
    EXPECT_EQ(f.capture->filePath(), f.data.path() / "20270102034501.png");
    const render::Texture saved = ReadPng(f.capture->filePath());
    EXPECT_EQ(saved.width, 360);
    EXPECT_EQ(saved.height, 640);
    EXPECT_EQ(saved.rgba, f.nextPicture->rgba);
    EXPECT_EQ(PngFileNames(f.pictures.path() / "Kelvaro"), std::vector<std::string>{"20270102034501.png"});
    EXPECT_FALSE(f.controls.shareControls->activeSelf()) << "the preview waits 0.3 seconds";

    f.RunFor(0.35f);
    EXPECT_TRUE(f.controls.interfaceAppearArea->activeSelf());
    EXPECT_TRUE(f.controls.shareControls->activeSelf());
    EXPECT_TRUE(f.controls.preview->gameObject().activeSelf());
    EXPECT_EQ(f.controls.preview->texture->rgba, f.nextPicture->rgba);
    EXPECT_EQ(f.capture->screenshot(), f.nextPicture);
    EXPECT_TRUE(f.controls.cameraButton->interactable);
    EXPECT_FALSE(f.controls.cameraButton->gameObject().activeSelf()) << "it comes back with the interface";
    EXPECT_FALSE(f.layer->activeSelf());

    f.layers->Show();
    EXPECT_TRUE(f.layer->activeSelf());
}

TEST(PictureCapture, TwoCapturesInOneSecondKeepTheLaterInTheDataFolderAndBothInTheAlbum) {
    CaptureFixture f;
    const FramePicture first = f.nextPicture;
    f.capture->Capture();
    f.RunFor(0.5f);
    f.nextPicture = PlainPicture(360, 640, 20, 60, 220, 0);
    f.capture->Capture();
    f.RunFor(0.5f);

    const std::filesystem::path file = f.data.path() / "20270102034501.png";
    EXPECT_EQ(ReadPng(file).rgba, f.nextPicture->rgba) << "the later picture replaces the earlier";
    const std::filesystem::path album = f.pictures.path() / "Kelvaro";
    ASSERT_EQ(PngFileNames(album), (std::vector<std::string>{"20270102034501-2.png", "20270102034501.png"}));
    EXPECT_EQ(ReadPng(album / "20270102034501.png").rgba, first->rgba) << "the album keeps the first picture";
    EXPECT_EQ(ReadPng(album / "20270102034501-2.png").rgba, f.nextPicture->rgba);
    EXPECT_EQ(ReadPng(album / "20270102034501-2.png").rgba[3], 0) << "alpha is kept";
}

TEST(PictureCapture, WithoutThePermissionThePictureStaysInTheDataFolderAndThePermissionIsAskedFor) {
    CaptureFixture f;
    f.permission.granted = false;
    f.capture->Capture();
    f.RunFor(0.5f);
    EXPECT_EQ(f.permission.requests, 1);
    EXPECT_TRUE(std::filesystem::exists(f.data.path() / "20270102034501.png"));
    EXPECT_TRUE(PngFileNames(f.pictures.path() / "Kelvaro").empty());
    EXPECT_TRUE(f.controls.shareControls->activeSelf());
}

TEST(PictureCapture, APreviewShrinksOnScreensAtMostOnePointSixFiveTimesAsTallAsWide) {
    EXPECT_TRUE(ShrinksPreview({1000, 1650}));
    EXPECT_FALSE(ShrinksPreview({1000, 1660}));
    EXPECT_TRUE(ShrinksPreview({1280, 1024}));
    EXPECT_FALSE(ShrinksPreview({1080, 1920}));

    for (const auto& [height, scale] : {std::pair{1650, 0.3f}, {1660, 0.42f}}) {
        CaptureFixture f({1000, height});
        f.controls.preview->transform().SetLocalScale({0.42f, 0.42f, 1.0f});
        f.capture->Capture();
        f.RunFor(0.5f);
        EXPECT_FLOAT_EQ(f.controls.preview->transform().localScale().x, scale) << height;
        const auto* rect = f.controls.preview->gameObject().GetComponent<ui::RectTransform>();
        EXPECT_EQ(rect->sizeDelta, glm::vec2(1000.0f, float(height))) << "sized to the screen";
    }
}

TEST(PictureCapture, TheShareTextFollowsBothTogglesAndTheLanguage) {
    const struct {
        const char* template_;
        const char* hashtag;
        const char* language;
        std::string text;
    } cases[] = {
        {nullptr, nullptr, "en", std::string(kEnglishStatement) + "\n\n#Kelvaro "},
        {"False", "False", "ja", std::string(kJapaneseStatement) + "\n\n#Kelvaro "},
        {"True", "False", "ja", "\n\n#Kelvaro "},
        {"True", "False", "en", "\n\n#Kelvaro "},
        {"False", "True", "en", kEnglishStatement},
        {"False", "True", "ja", kJapaneseStatement},
        {"True", "True", "ja", ""},
        {"True", "True", "", ""},
        {"true", "TRUE", "fr", std::string(kEnglishStatement) + "\n\n#Kelvaro "},
    };
    for (const auto& c : cases) {
        CaptureFixture f;
        f.scene.SetLanguage({c.language});
        if (c.template_) {
            ASSERT_TRUE(f.settings.SetString("TemplateStatementToggle", c.template_));
        }
        if (c.hashtag) {
            ASSERT_TRUE(f.settings.SetString("HashtagToggle", c.hashtag));
        }
        f.capture->Capture();
        f.RunFor(0.5f);
        f.capture->Share();
        ASSERT_EQ(f.shareSheet.requests.size(), 1u);
        EXPECT_EQ(f.shareSheet.requests[0].text, c.text)
            << c.language << " " << (c.template_ ? c.template_ : "-");
        EXPECT_EQ(f.shareSheet.requests[0].file, f.capture->filePath());
    }
}

TEST(PictureCapture, OnlyACompletedShareIsReported) {
    CaptureFixture f;
    f.capture->Capture();
    f.RunFor(0.5f);
    f.capture->Share();
    f.shareSheet.Answer(false);
    f.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(f.data.path() / "analytics.jsonl"))
        << "a cancelled share does nothing";

    f.capture->Share();
    f.shareSheet.Answer(true);
    f.Frames(2);
    EXPECT_EQ(
        ReadText(f.data.path() / "analytics.jsonl"),
        "{\"time\":\"20270102034501\",\"event\":\"share\",\"parameters\":{\"content_type\":\"image\"}}\n");
}

TEST(CaptureSizeOption, CyclesTheScaleKeepsItAndAsksForTheLargerFrame) {
    CaptureFixture f;
    ASSERT_TRUE(f.settings.SetInt("CaptureScale", 3));
    ui::Button& button = kit::MakeButton(f.scene, "PictureSizeButton", f.canvas->gameObject(), {}, "");
    auto& option = f.scene.CreateObject("CaptureSizeOption")
                       .AddComponent<CaptureSizeOption>(button, *f.capture, f.settings);
    f.Frame();
    EXPECT_EQ(f.capture->captureScale(), 1) << "a stored 3 is no size on offer";
    EXPECT_EQ(button.label, "Picture size ×1");
    for (const int expected : {2, 4, 1, 2}) {
        option.Cycle();
        EXPECT_EQ(f.capture->captureScale(), expected);
        EXPECT_EQ(f.settings.GetInt("CaptureScale"), expected);
    }
    EXPECT_EQ(button.labelText->text, "Picture size ×2");

    f.capture->Capture();
    f.scene.RunFrame(1.0f / 60.0f);
    f.scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(f.scene.Extension<RenderedFrames>().requestedScale(), 2);
}

TEST(OptionFlags, OnlyTrueInThatSpellingCountsAsOn) {
    CaptureFixture f;
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{"True", true},   {"true", false}, {"TRUE", false},
                 {"False", false}, {"", false},     {nullptr, false}};
    for (const auto& c : cases) {
        if (c.stored) {
            ASSERT_TRUE(f.settings.SetString("LogoToggle", c.stored));
        } else {
            ASSERT_TRUE(f.settings.DeleteKey("LogoToggle"));
        }
        EXPECT_EQ(ReadOption(f.settings, OptionToggle::Logo), c.on) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(OptionFlags::Read(f.settings).Get(OptionToggle::Logo), c.on);
    }
}

}  // namespace
}  // namespace kelvaro::testing
