// The background colours: the stored shapes of the palette and the camera colour, the transparent save,
// the alpha button, the swatches following the picker, and the options applied at start.
#include <gtest/gtest.h>

#include "app/looks/background_color_memory.h"
#include "app/looks/camera_follows_picker.h"
#include "app/looks/color_presets.h"
#include "app/looks/look_options.h"
#include "app/looks/option_toggle_saver.h"
#include "app/looks/transparency_switch.h"
#include "app/panels/interface_kit.h"
#include "platform/engine/scene.h"
#include "platform/settings/settings_store.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The background panel's components on one scene, over a settings store in a temporary folder. The scene
// is made again by Restart(), over the same store, as the next run of the application.
class BackgroundColours {
public:
    BackgroundColours() {
        if (!settings.Open(folder.path() / "settings.sqlite")) throw std::runtime_error("no settings");
        Restart();
    }

    void Restart() {
        scene = std::make_unique<Scene>();
        Scene& s = *scene;
        GameObject& canvas = s.CreateObject("Canvas");
        camera = s.CreateObject("StageCamera").AddComponent<render::Camera>();
        camera->clearColor = {0.9f, 0.9f, 0.9f, 1.0f};
        postEffects = camera->gameObject().AddComponent<render::PostProcessLayer>();
        page = kit::Element(s, "BackgroundPage", canvas, {});
        picker = page->AddComponent<ui::ColorPicker>();
        ColorPresets::Controls controls{picker, {}, {}};
        for (const Color color : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}) {
            ui::Image& swatch = kit::Panel(s, "Swatch", *page, {}, color, 0.0f);
            controls.swatches.emplace_back(swatch);
            controls.selectionFrames.emplace_back(kit::Element(s, "Frame", *page, {}));
        }
        memory = s.CreateObject("StartColorSet").AddComponent<BackgroundColorMemory>(camera, settings);
        presets = s.CreateObject("MyColorPresets").AddComponent<ColorPresets>(controls, *memory, settings);
        note = kit::Element(s, "Note", *page, {});
        label = kit::Label(s, "AlphaLabel", *page, "α value 255", 20.0f, kit::kInk);
        alpha = s.CreateObject("ChangeAlphaButton")
                    .AddComponent<TransparencySwitch>(
                        TransparencySwitch::Controls{picker, label, note, postEffects});
        logo = kit::Element(s, "LogoImage", canvas, {});
        options = s.CreateObject("OptionFlags")
                      .AddComponent<LookOptions>(LookOptions::Dependencies{logo, alpha, camera}, settings);
        page->SetActive(false);  // the panel opens later
        s.RunFrame(kFrame);
    }

    void OpenPanel() {
        if (!page->GetComponent<CameraFollowsPicker>())
            page->AddComponent<CameraFollowsPicker>(picker, camera);
        page->SetActive(true);
        scene->RunFrame(kFrame);
        scene->RunFrame(kFrame);
    }

    TempFolder folder;
    SettingsStore settings;
    std::unique_ptr<Scene> scene;
    Ref<render::Camera> camera;
    Ref<render::PostProcessLayer> postEffects;
    Ref<GameObject> page, note, logo;
    Ref<ui::Text> label;
    Ref<ui::ColorPicker> picker;
    Ref<BackgroundColorMemory> memory;
    Ref<ColorPresets> presets;
    Ref<TransparencySwitch> alpha;
    Ref<LookOptions> options;
};

TEST(BackgroundColours, SavingWhileTransparentKeepsAlphaZeroOnlyForTheCamera) {
    BackgroundColours b;
    b.picker->SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    b.alpha->Press();
    b.presets->Save();
    EXPECT_EQ(
        b.settings.GetString("ColorMemory"),
        "{\"color\":[{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":255.0},{\"r\":0.0,\"g\":1.0,\"b\":0.0,\"a\":255.0},"
        "{\"r\":0.0,\"g\":0.0,\"b\":1.0,\"a\":255.0}],\"lastUseColor\":{\"r\":0.25,\"g\":0.5,\"b\":0.75,"
        "\"a\":255.0}}");
    EXPECT_EQ(b.settings.GetString("LastColor"),
              "{\"lastbackColor\":{\"r\":0.25,\"g\":0.5,\"b\":0.75,\"a\":0.0}}");

    b.Restart();
    EXPECT_EQ(b.camera->clearColor, (Color{0.25f, 0.5f, 0.75f, 0.0f})) << "the next start is transparent";
    EXPECT_EQ(b.picker->color(), (Color{0.25f, 0.5f, 0.75f, 255.0f})) << "while the picker is opaque";
    EXPECT_FALSE(b.alpha->transparent());
}

TEST(BackgroundColours, TheAlphaButtonTwiceRestoresTheLabelAndTheEffects) {
    BackgroundColours b;
    b.OpenPanel();
    b.alpha->Press();
    EXPECT_EQ(b.label->text, "α value 0");
    EXPECT_TRUE(b.note->activeSelf());
    EXPECT_FALSE(b.postEffects->enabled());
    b.scene->RunFrame(kFrame);
    EXPECT_EQ(b.camera->clearColor.a, 0.0f) << "the camera follows the picker";

    b.alpha->Press();
    EXPECT_EQ(b.label->text, "α value 255");
    EXPECT_FALSE(b.note->activeSelf());
    EXPECT_TRUE(b.postEffects->enabled());
    EXPECT_FALSE(b.alpha->transparent());
    b.scene->RunFrame(kFrame);
    EXPECT_EQ(b.camera->clearColor.a, 255.0f);
}

TEST(BackgroundColours, AChosenSwatchFollowsThePickerButIsStoredOnlyAtTheNextSave) {
    BackgroundColours b;
    b.OpenPanel();
    b.presets->ChooseSwatch(1);
    b.presets->SelectChosenSwatch();
    EXPECT_EQ(b.picker->color(), (Color{0, 1, 0, 1}));
    b.picker->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    b.scene->RunFrame(kFrame);
    EXPECT_EQ(b.presets->editedSwatch()->color, (Color{0.5f, 0.5f, 0.5f, 1.0f})) << "at once on screen";
    EXPECT_EQ(b.camera->clearColor, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(b.settings.HasKey("ColorMemory"));

    b.presets->Save();
    b.Restart();
    EXPECT_EQ(b.presets->editedSwatch(), nullptr);
    b.presets->ChooseSwatch(1);
    b.presets->SelectChosenSwatch();
    EXPECT_EQ(b.picker->color(), (Color{0.5f, 0.5f, 0.5f, 255.0f}));
}

TEST(BackgroundColours, AShortOrBrokenStoredPaletteRecoloursOnlyWhatItHolds) {
    BackgroundColours b;
    ASSERT_TRUE(
        b.settings.SetString("ColorMemory",
                             "{\"color\":[{\"r\":0.1,\"g\":0.2,\"b\":0.3,\"a\":255}],\"lastUseColor\":"
                             "{\"r\":0.4,\"g\":0.4,\"b\":0.4,\"a\":255}}"));
    b.Restart();
    b.presets->ChooseSwatch(0);
    b.presets->SelectChosenSwatch();
    EXPECT_EQ(b.picker->color(), (Color{0.1f, 0.2f, 0.3f, 255.0f}));
    b.presets->ChooseSwatch(2);
    b.presets->SelectChosenSwatch();
    EXPECT_EQ(b.picker->color(), (Color{0, 0, 1, 1})) << "the scene's colour stays";

    ASSERT_TRUE(b.settings.SetString("ColorMemory", "[1, 2"));
    ASSERT_TRUE(b.settings.SetString("LastColor", "7"));
    b.Restart();
    EXPECT_EQ(b.camera->clearColor, (Color{0.9f, 0.9f, 0.9f, 1.0f}));

    // A tampered store nesting far deeper than any record is refused before parsing (growing an
    // ordered object copies its deep members recursively).
    ASSERT_TRUE(b.settings.SetString(
        "LastColor", "{\"r\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"g\":1,\"b\":1}"));
    b.Restart();
    EXPECT_EQ(b.camera->clearColor, (Color{0.9f, 0.9f, 0.9f, 1.0f}));
}

TEST(LookOptions, ATransparentStartPressesTheAlphaButtonAndTheLogoFollowsItsFlag) {
    BackgroundColours b;
    EXPECT_FALSE(b.logo->activeSelf());
    EXPECT_FALSE(b.alpha->transparent());

    ASSERT_TRUE(b.settings.SetString("BackgroundTransparencyToggle", "True"));
    ASSERT_TRUE(b.settings.SetString("LogoToggle", "True"));
    b.Restart();
    EXPECT_TRUE(b.alpha->transparent());
    EXPECT_EQ(b.camera->clearColor, (Color{0.9f, 0.9f, 0.9f, 0.0f})) << "colour kept, alpha 0";
    EXPECT_EQ(b.picker->color().a, 0.0f);
    EXPECT_FALSE(b.postEffects->enabled());
    EXPECT_TRUE(b.logo->activeSelf());
}

TEST(OptionToggleSaver, ShowsItsFlagAndStoresEachChange) {
    BackgroundColours b;
    ASSERT_TRUE(b.settings.SetString("HashtagToggle", "True"));
    b.Restart();
    Scene& s = *b.scene;
    GameObject& panel = s.CreateObject("OptionsPage");
    panel.SetActive(false);
    std::vector<Ref<ui::Toggle>> toggles;
    for (const OptionToggle option : kOptionToggles) {
        ui::Toggle& toggle = kit::MakeSwitch(s, std::string(OptionKey(option)), panel, {});
        auto& saver =
            toggle.gameObject().AddComponent<OptionToggleSaver>(option, toggle, *b.options, b.settings);
        const Ref<OptionToggleSaver> save = saver;
        toggle.onValueChanged.AddPersistentListener([save](bool) { save->SaveToggle(); }, &saver);
        toggles.emplace_back(toggle);
    }
    panel.SetActive(true);
    EXPECT_TRUE(toggles[1]->isOn()) << "a flag that is on shows on";
    EXPECT_FALSE(toggles[0]->isOn());

    toggles[3]->SetIsOn(true);
    EXPECT_EQ(b.settings.GetString("LogoToggle"), "True");
    EXPECT_TRUE(b.options->flags().Get(OptionToggle::Logo));
    EXPECT_TRUE(b.logo->activeSelf());
    toggles[3]->SetIsOn(false);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(b.settings.GetString("LogoToggle"), "False");
    EXPECT_EQ(b.settings.GetString("HashtagToggle"), "False");
    EXPECT_FALSE(b.logo->activeSelf());
    EXPECT_FALSE(b.settings.HasKey("TemplateStatementToggle")) << "untouched toggles store nothing";
}

}  // namespace
}  // namespace kelvaro::testing
