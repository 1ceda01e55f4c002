// The translation components and the language manager's main table, on a Japanese device and elsewhere.
#include "app/ui/translations.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/ui/button_language.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

struct Element {
    GameObject& object;
    ui::Text& text;
    ui::Button& button;
};

Element MakeElement(Scene& scene, const char* name, const char* label) {
    GameObject& object = scene.CreateObject(name);
    auto& text = object.AddComponent<ui::Text>();
    text.text = label;
    text.fontSize = 30.0f;
    auto& button = object.AddComponent<ui::Button>();
    button.label = label;
    button.labelText = text;
    object.AddComponent<ui::RectTransform>();
    return {object, text, button};
}

class Translations : public ::testing::TestWithParam<const char*> {
protected:
    Translations() { scene.SetLanguage(DeviceLanguage{GetParam()}); }
    bool Japanese() const { return std::string(GetParam()) == "ja"; }

    Scene scene;
};

TEST_P(Translations, PutTheJapaneseTextInPlaceOnlyOnAJapaneseDevice) {
    const Element text = MakeElement(scene, "Text", "Turn");
    text.object.AddComponent<TextTranslation>(text.text, "回転", 24.0f);
    const Element sized = MakeElement(scene, "Sized", "written at run time");
    sized.object.AddComponent<FontSizeTranslation>(sized.text, 20.0f);
    const Element quiet = MakeElement(scene, "Quiet", "Pose L");
    quiet.object.AddComponent<LabelTranslation>(quiet.button, "ポーズ左");
    const Element shown = MakeElement(scene, "Shown", "Share");
    shown.object.AddComponent<ShownLabelTranslation>(shown.button, "シェア");
    const Element moved = MakeElement(scene, "Moved", "");
    moved.object.AddComponent<PositionTranslation>(*moved.object.GetComponent<ui::RectTransform>(),
                                                   glm::vec3(12.0f, -4.0f, 0.0f));
    std::optional<bool> hubJapanese;
    scene.CreateObject("Hub").AddComponent<HubLanguage>([&](bool japanese) { hubJapanese = japanese; });
    scene.RunFrame(1.0f / 60.0f);

    const bool ja = Japanese();
    EXPECT_EQ(text.text.text, ja ? "回転" : "Turn");
    EXPECT_EQ(text.text.fontSize, ja ? 24.0f : 30.0f);
    // Only the font size: the text stays as it was written.
    EXPECT_EQ(sized.text.text, "written at run time");
    EXPECT_EQ(sized.text.fontSize, ja ? 20.0f : 30.0f);
    // The label is set, but shown only when the button is refreshed.
    EXPECT_EQ(quiet.button.label, ja ? "ポーズ左" : "Pose L");
    EXPECT_EQ(quiet.text.text, "Pose L");
    EXPECT_EQ(shown.button.label, ja ? "シェア" : "Share");
    EXPECT_EQ(shown.text.text, ja ? "シェア" : "Share");
    EXPECT_EQ(moved.object.transform().localPosition(), ja ? glm::vec3(12.0f, -4.0f, 0.0f) : glm::vec3(0.0f));
    // The Hub screens are told their locale on every device, once.
    ASSERT_TRUE(hubJapanese.has_value());
    EXPECT_EQ(*hubJapanese, ja);
}

TEST_P(Translations, TheLanguageManagerSetsTheMainButtonsAndWindowsWhenItStarts) {
    ButtonLanguage::Buttons labelled;
    for (size_t i = 0; i < kLabelledButtonCount; ++i)
        labelled[i] = MakeElement(scene, "Labelled", "L").button;
    const Element left = MakeElement(scene, "LeftPoseButton", "Pose L");
    labelled[Index(LabelledButton::LeftPose)] = left.button;
    const Element random = MakeElement(scene, "RandomButton", "Random");
    const Element catalogue = MakeElement(scene, "PoseCatalogButton", "[ad] Pose Catalog");
    const Element copy = MakeElement(scene, "CopyPoseButton", "Copy pose");
    GameObject& windowObject = scene.CreateObject("PoseEditCompleteWindow");
    auto& window = windowObject.AddComponent<ui::ModalWindow>();
    window.titleText = windowObject.AddComponent<ui::Text>();
    window.title = "Save pose";
    ButtonLanguage::MainControls main;
    main.buttons[Index(MainButton::RandomPose)] = random.button;
    main.buttons[Index(MainButton::PoseCatalog)] = catalogue.button;
    main.buttons[Index(MainButton::CopyPose)] = copy.button;
    main.poseSaveWindow = window;
    // The other main buttons are missing here, as some are from an interface: they are skipped.
    scene.CreateObject("ButtonLanguageManager").AddComponent<ButtonLanguage>(labelled, main);
    scene.RunFrame(1.0f / 60.0f);

    const bool ja = Japanese();
    EXPECT_EQ(left.button.label, ja ? "ポーズ左" : "Pose L");
    EXPECT_EQ(random.button.label, ja ? "ランダム" : "Random");
    // Not refreshed at once: these show when their owners refresh them.
    EXPECT_EQ(left.text.text, "Pose L");
    EXPECT_EQ(random.text.text, "Random");
    // Refreshed at once.
    EXPECT_EQ(catalogue.text.text, ja ? "[ad] ポーズカタログ" : "[ad] Pose Catalog");
    EXPECT_EQ(copy.text.text, ja ? "ポーズ コピー" : "Copy pose");
    EXPECT_EQ(window.titleText->text, ja ? "ポーズのセーブ" : "");
}

INSTANTIATE_TEST_SUITE_P(DeviceLanguages, Translations, ::testing::Values("ja", "en", "fr", ""),
                         [](const auto& info) {
                             return std::string(info.param).empty() ? std::string("None")
                                                                    : std::string(info.param);
                         });

}  // namespace
}  // namespace kelvaro
