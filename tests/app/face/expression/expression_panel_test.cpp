// The expression panel on the face panel's controls: which rows it shows for an avatar, the detail rows
// it builds, the slider writes with their per-slot stores, the blush placement rows, the presets, the
// built-in avatar rule, and an empty slot.
#include "app/face/expression_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/face/auto_blink.h"
#include "app/face/cheek_blush.h"
#include "app/panels/face_panel.h"
#include "platform/ui/canvas.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "tests/app/face/expression/shape_meshes.h"

namespace kelvaro::testing {
namespace {

using S = ExpressionSlider;

std::vector<std::string> Names(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

const std::vector<std::string> kEveryChannel{
    "Fcl_MTH_A",     "Fcl_MTH_I",       "Fcl_MTH_U",        "Fcl_MTH_E",     "Fcl_MTH_O",
    "Fcl_EYE_Close", "Fcl_EYE_Close_L", "Fcl_EYE_Close_R",  "Fcl_ALL_Angry", "Fcl_ALL_Fun",
    "Fcl_ALL_Joy",   "Fcl_ALL_Sorrow",  "Fcl_ALL_Surprised"};

struct Avatar {
    GameObject* root = nullptr;
    GameObject* face = nullptr;
    FaceExpressionDriver* driver = nullptr;
    AutoBlink* blink = nullptr;
    vrm::VrmLookAtHead* gaze = nullptr;
    GameObject* rightBlush = nullptr;
};

class ExpressionPanelTest : public ::testing::Test {
protected:
    ExpressionPanelTest()
        : canvas(scene.CreateObject("Canvas")),
          slots(scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>()),
          ui(BuildFacePanel(scene, canvas, 400.0f, 400.0f)),
          blinks(scene.CreateObject("Blinks").AddComponent<BlinkSwitch>(slots, *ui.autoBlinkToggle)) {
        canvas.AddComponent<ui::Canvas>();
    }

    ExpressionPanel& MakePanel(GameObject* builtIn = nullptr) {
        panel = &scene.CreateObject("Panel").AddComponent<ExpressionPanel>(
            ExpressionPanel::Dependencies{slots, blinks, Ref<GameObject>(builtIn)},
            ExpressionPanel::Controls{ui.sliders, ui.presetButtons, ui.scroll, ui.list,
                                      [this](GameObject& list, const std::string& shape) {
                                          return MakeDetailRow(scene, list, shape);
                                      }});
        return *panel;
    }

    // An avatar whose "Face" carries `shapes`, with a blush on a head three levels down, a blink and a
    // gaze, registered for `slot` as the set-up registers it.
    Avatar AddAvatar(int slot, const std::vector<std::string>& shapes, bool withBlush = true) {
        Avatar avatar;
        avatar.root = &scene.CreateObject("VRoid" + std::to_string(slot));
        avatar.face = &AddShapeMesh(scene, "Face", shapes, avatar.root);
        auto* mesh = avatar.face->GetComponent<render::SkinnedMeshRenderer>();
        avatar.driver =
            &avatar.root->AddComponent<FaceExpressionDriver>(Ref<render::SkinnedMeshRenderer>(mesh));
        if (withBlush) {
            GameObject& hips = scene.CreateObject("Hips", &scene.CreateObject("Armature", avatar.root));
            GameObject& blush = blushAsset.Instantiate(scene);
            blush.SetParent(&scene.CreateObject("Head", &hips), false);
            avatar.driver->AttachBlush(blush);
            avatar.rightBlush = blush.FindChild(kCheekBlushRightName);
        }
        avatar.blink =
            &avatar.root->AddComponent<AutoBlink>(AutoBlink::Face{avatar.face, "Fcl_EYE_Close", "", ""});
        avatar.gaze = &avatar.root->AddComponent<vrm::VrmLookAtHead>();
        slots.MarkFilled(Slot::At(slot));
        blinks.Register(Slot::At(slot), *avatar.blink);
        panel->Register(Slot::At(slot), *avatar.driver);
        panel->RegisterGaze(Slot::At(slot), *avatar.gaze);
        return avatar;
    }

    bool RowShown(S slider) const { return ui.sliders[Index(slider)]->gameObject().parent()->activeSelf(); }
    bool PresetShown(ExpressionPreset preset) const {
        return ui.presetButtons[Index(preset)]->gameObject().activeSelf();
    }
    ui::Slider& Slider(S slider) const { return *ui.sliders[Index(slider)]; }
    std::vector<std::string> DetailLabels() const {
        std::vector<std::string> labels;
        for (const auto& row : panel->detailRows()) labels.push_back(row.label->text);
        return labels;
    }

    Scene scene;
    CheekBlushTemplate blushAsset;
    GameObject& canvas;
    ModelSlots& slots;
    FacePanel ui;
    BlinkSwitch& blinks;
    ExpressionPanel* panel = nullptr;
};

TEST_F(ExpressionPanelTest, ShowsTheRowsOfTheChannelsTheAvatarHas) {
    MakePanel();
    AddAvatar(0, {"Fcl_EYE_Close", "Fcl_EYE_Close_L", "Fcl_EYE_Close_R"}, /*withBlush=*/false);
    AddAvatar(1, kEveryChannel);
    for (const S slider : kExpressionSliders) {
        const bool blinkRow = slider == S::Blink || slider == S::BlinkLeft || slider == S::BlinkRight;
        EXPECT_EQ(RowShown(slider), blinkRow || IsGazeOffset(slider)) << NameOf(slider);
    }
    EXPECT_FALSE(PresetShown(ExpressionPreset::Joy));
    EXPECT_TRUE(PresetShown(ExpressionPreset::Neutral));

    slots.Select(Slot::At(1));
    for (const S slider : kExpressionSliders) {
        EXPECT_EQ(RowShown(slider), !IsBlushPlacement(slider)) << NameOf(slider) << " in slot 1";
    }
    for (const ExpressionPreset preset : kExpressionPresets)
        EXPECT_TRUE(PresetShown(preset)) << NameOf(preset);
}

TEST_F(ExpressionPanelTest, DetailRowsCoverMeshesOneAndTwoLevelsDownInOrder) {
    MakePanel();
    Avatar avatar = AddAvatar(0, Names("body", 52), /*withBlush=*/false);
    GameObject& hairs = scene.CreateObject("Hairs", avatar.root);
    GameObject& hair = AddShapeMesh(scene, "Hair", Names("hair", 3), &hairs);
    GameObject& deep = scene.CreateObject("Deep", &scene.CreateObject("Deeper", &hairs));
    AddShapeMesh(scene, "TooDeep", Names("deep", 2), &deep);
    hair.GetComponent<render::SkinnedMeshRenderer>()->SetBlendShapeWeight(1, 30.0f);
    panel->Refresh();

    std::vector<std::string> expected = Names("body", 52);
    for (const std::string& name : Names("hair", 3)) expected.push_back(name);
    EXPECT_EQ(DetailLabels(), expected) << "52 + 3 rows, and none three levels down";
    const ExpressionPanel::DetailRow& row = panel->detailRows()[53];
    EXPECT_EQ(row.slider->value(), 30.0f) << "a row shows the shape's weight";

    row.slider->SetValue(75.0f);
    EXPECT_EQ(ShapeWeight(hair, "hair1"), 75.0f);
    EXPECT_EQ(row.row->child(1).GetComponent<ui::Slider>(), row.slider.Get()) << "child 1 holds the slider";

    panel->Refresh();
    EXPECT_EQ(panel->detailRows().size(), 55u) << "a refresh rebuilds the rows rather than adding to them";
    EXPECT_EQ(ui.list->childCount(), 18u + 55u) << "the old rows are gone from the list";
}

TEST_F(ExpressionPanelTest, SlidersWriteAndEachSlotGetsItsOwnValuesBack) {
    MakePanel();
    Avatar first = AddAvatar(0, kEveryChannel);
    Avatar second = AddAvatar(1, kEveryChannel);
    scene.RunFrame(0.02f);

    Slider(S::Fun).SetValue(40.0f);
    EXPECT_EQ(ShapeWeight(*first.face, "Fcl_ALL_Fun"), 40.0f);
    EXPECT_TRUE(blinks.IsOn(Slot::At(0))) << "the Fun slider leaves the blink alone";
    Slider(S::Joy).SetValue(100.0f);
    EXPECT_FALSE(blinks.IsOn(Slot::At(0))) << "the Joy slider switches the slot's blink off";
    EXPECT_FALSE(first.blink->enabled());
    EXPECT_TRUE(second.blink->enabled()) << "only the current slot's";
    Slider(S::EyeMoveX).SetValue(0.2f);
    Slider(S::EyeMoveY).SetValue(0.1f);
    EXPECT_FLOAT_EQ(first.gaze->xAjustValue, -0.2f) << "the sideways offset runs against the slider";
    EXPECT_FLOAT_EQ(first.gaze->yAjustValue, 0.1f);
    Slider(S::Cheeks).SetValue(60.0f);
    EXPECT_EQ(ShapeWeight(*first.rightBlush, "Front"), 60.0f);

    slots.Select(Slot::At(1));
    for (const S slider : kExpressionSliders) EXPECT_EQ(Slider(slider).value(), 0.0f) << NameOf(slider);
    Slider(S::EyeMoveY).SetValue(-0.3f);
    EXPECT_EQ(ShapeWeight(*second.face, "Fcl_ALL_Joy"), 0.0f);

    slots.Select(Slot::At(0));
    EXPECT_EQ(Slider(S::Joy).value(), 100.0f);
    EXPECT_EQ(Slider(S::Fun).value(), 40.0f);
    EXPECT_FLOAT_EQ(Slider(S::EyeMoveX).value(), 0.2f);
    EXPECT_FLOAT_EQ(Slider(S::EyeMoveY).value(), 0.1f) << "the vertical slider shows its own value";
    EXPECT_FLOAT_EQ(first.gaze->xAjustValue, -0.2f);
    EXPECT_FLOAT_EQ(second.gaze->yAjustValue, -0.3f);
    EXPECT_TRUE(RowShown(S::CheeksMoveX)) << "a blush above 0 shows its placement rows again";
    EXPECT_TRUE(blinks.IsOn(Slot::At(1))) << "showing the stored values switches no blink off";
}

TEST_F(ExpressionPanelTest, TheBlushShowsItsPlacementRowsAboveZeroAndHidesThemAtZero) {
    MakePanel();
    Avatar avatar = AddAvatar(0, kEveryChannel);
    const S placements[] = {S::CheeksMoveX, S::CheeksMoveY, S::CheeksScale};
    auto shown = [&] {
        int count = 0;
        for (const S slider : placements) count += RowShown(slider) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    Slider(S::Cheeks).SetValue(30.0f);
    EXPECT_EQ(shown(), 3);
    ui.sliders[Index(S::CheeksScale)]->gameObject().parent()->SetActive(false);
    Slider(S::Cheeks).SetValue(60.0f);
    EXPECT_EQ(shown(), 2) << "a positive value leaves the rows as they are while any is shown";
    Slider(S::Cheeks).SetValue(0.0f);
    EXPECT_EQ(shown(), 0);

    Slider(S::CheeksMoveX).SetValue(-40.0f);
    EXPECT_EQ(ShapeWeight(*avatar.rightBlush, "Left"), 40.0f) << "a negative value moves the other way";
}

TEST_F(ExpressionPanelTest, PresetsComeFromTheFilesExpressionsElseFromTheNamingFamily) {
    MakePanel();
    Avatar family = AddAvatar(0, kEveryChannel);
    Avatar vrm = AddAvatar(1, {"Smile", "Frown", "Fcl_ALL_Joy"}, /*withBlush=*/false);
    auto& proxy = vrm.root->AddComponent<vrm::VrmBlendShapeProxy>();
    auto* vrmMesh = vrm.face->GetComponent<render::SkinnedMeshRenderer>();
    proxy.groups.push_back({"Joy", "joy", false, {{vrmMesh, 0, 80.0f}}, {}, 0.0f, {}});
    proxy.groups.push_back({"Angry", "angry", false, {{vrmMesh, 1, 100.0f}}, {}, 0.0f, {}});
    proxy.groups.push_back({"Sorrow", "sorrow", false, {}, {}, 0.0f, {}});
    scene.RunFrame(0.02f);

    panel->ApplyPreset(ExpressionPreset::Fun);
    EXPECT_TRUE(blinks.IsOn(Slot::At(0))) << "clearing a Joy that is not there moves no Joy slider";
    ui.presetButtons[Index(ExpressionPreset::Joy)]->onClick.Invoke();
    EXPECT_EQ(ShapeWeight(*family.face, "Fcl_ALL_Fun"), 0.0f);
    EXPECT_EQ(Slider(S::Joy).value(), 100.0f) << "the family's Joy, through its slider";
    EXPECT_EQ(ShapeWeight(*family.face, "Fcl_ALL_Joy"), 100.0f);
    EXPECT_FALSE(blinks.IsOn(Slot::At(0))) << "as the Joy slider does, the face switches the blink off";
    panel->ApplyPreset(ExpressionPreset::Angry);
    EXPECT_EQ(ShapeWeight(*family.face, "Fcl_ALL_Joy"), 0.0f) << "one face at a time";
    EXPECT_EQ(ShapeWeight(*family.face, "Fcl_ALL_Angry"), 100.0f);
    EXPECT_EQ(panel->StoredValue(Slot::At(0), S::Angry), 100.0f);

    slots.Select(Slot::At(1));
    EXPECT_TRUE(PresetShown(ExpressionPreset::Joy));
    EXPECT_FALSE(PresetShown(ExpressionPreset::Sorrow)) << "an expression binding nothing, and no channel";
    EXPECT_FALSE(PresetShown(ExpressionPreset::Surprised));
    panel->ApplyPreset(ExpressionPreset::Joy);
    EXPECT_EQ(ShapeWeight(*vrm.face, "Smile"), 80.0f) << "the file's expression wins over the family";
    EXPECT_EQ(ShapeWeight(*vrm.face, "Fcl_ALL_Joy"), 0.0f);
    EXPECT_EQ(panel->detailRows()[0].slider->value(), 80.0f) << "its detail row shows the weight";
    panel->ApplyPreset(ExpressionPreset::Angry);
    EXPECT_EQ(ShapeWeight(*vrm.face, "Smile"), 0.0f);
    EXPECT_EQ(ShapeWeight(*vrm.face, "Frown"), 100.0f);
    panel->ApplyPreset(ExpressionPreset::Neutral);
    EXPECT_EQ(ShapeWeights(*vrm.face), (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

// Material binds of both VRM versions take part in a face: a colour (VRM 0.x's materialValues) and a
// texture's offset and scale (VRM 1.0's texture-transform binds, kept on the glTF texture transform).
TEST_F(ExpressionPanelTest, PresetsMoveTheirExpressionsColoursAndTextureTransforms) {
    MakePanel();
    Avatar vrm = AddAvatar(0, {"Smile"}, /*withBlush=*/false);
    auto& proxy = vrm.root->AddComponent<vrm::VrmBlendShapeProxy>();
    auto cheeks = std::make_shared<render::Material>();
    cheeks->SetColor("_Color", glm::vec4(1.0f));
    auto eyes = std::make_shared<render::Material>();
    eyes->uvTransforms["_MainTex"] = render::UvTransform{};
    const glm::vec4 red(1.0f, 0.2f, 0.2f, 1.0f);
    // Offset (0.5, 0) and scale 0.5 in glTF's form: V offset 1 − 0.5 − 0 from the bottom.
    const glm::vec4 shifted(0.5f, 0.5f, 0.5f, 0.5f);
    proxy.groups.push_back(
        {"Joy",
         "joy",
         false,
         {},
         {{cheeks, "_Color", glm::vec4(1.0f), red}, {eyes, "_MainTex_ST", glm::vec4(0, 0, 1, 1), shifted}},
         0.0f,
         {}});
    panel->Refresh();
    EXPECT_TRUE(PresetShown(ExpressionPreset::Joy)) << "an expression of material binds only is a face";

    panel->ApplyPreset(ExpressionPreset::Joy);
    EXPECT_EQ(cheeks->GetColor("_Color"), red);
    EXPECT_EQ(eyes->uvTransforms.at("_MainTex").offset, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(eyes->uvTransforms.at("_MainTex").scale, glm::vec2(0.5f));
    panel->ApplyPreset(ExpressionPreset::Neutral);
    EXPECT_EQ(cheeks->GetColor("_Color"), glm::vec4(1.0f));
    EXPECT_EQ(eyes->uvTransforms.at("_MainTex").offset, glm::vec2(0.0f));
    EXPECT_EQ(eyes->uvTransforms.at("_MainTex").scale, glm::vec2(1.0f));
}

TEST_F(ExpressionPanelTest, OnTheBuiltInAvatarTheRowsItsFixedSlidersDriveAreDropped) {
    GameObject& builtIn = scene.CreateObject("VRoid0");
    MakePanel(&builtIn);
    AddShapeMesh(scene, "Face", Names("shape", 25), &builtIn);
    auto& driver = builtIn.AddComponent<FaceExpressionDriver>(
        Ref<render::SkinnedMeshRenderer>(builtIn.child(0).GetComponent<render::SkinnedMeshRenderer>()));
    slots.MarkFilled(Slot::At(0));
    panel->Register(Slot::At(0), driver);
    EXPECT_EQ(DetailLabels(),
              (std::vector<std::string>{"shape4", "shape20", "shape21", "shape22", "shape23", "shape24"}));

    AddAvatar(1, Names("shape", 25), /*withBlush=*/false);
    slots.Select(Slot::At(1));
    EXPECT_EQ(panel->detailRows().size(), 25u) << "another avatar keeps every row";
}

TEST_F(ExpressionPanelTest, AnEmptySlotShowsNothingToDriveAndIgnoresEveryOperation) {
    MakePanel();
    Avatar avatar = AddAvatar(0, kEveryChannel);
    Slider(S::Joy).SetValue(50.0f);
    slots.Select(Slot::At(3));
    for (const S slider : kExpressionSliders) EXPECT_FALSE(RowShown(slider)) << NameOf(slider);
    for (const ExpressionPreset preset : kExpressionPresets) EXPECT_FALSE(PresetShown(preset));
    EXPECT_TRUE(panel->detailRows().empty());

    Slider(S::Joy).SetValue(90.0f);
    Slider(S::EyeMoveX).SetValue(0.4f);
    panel->ApplyPreset(ExpressionPreset::Neutral);
    EXPECT_EQ(panel->StoredValue(Slot::At(3), S::Joy), 0.0f);
    EXPECT_EQ(ShapeWeight(*avatar.face, "Fcl_ALL_Joy"), 50.0f);
    EXPECT_EQ(avatar.gaze->xAjustValue, 0.0f);

    // The shown avatar deleted: the next frame leaves no row that drives it.
    slots.Select(Slot::At(0));
    ASSERT_FALSE(panel->detailRows().empty());
    scene.Destroy(*avatar.root);
    scene.RunFrame(0.02f);
    EXPECT_TRUE(panel->detailRows().empty());
    EXPECT_FALSE(RowShown(S::Joy));
}

TEST_F(ExpressionPanelTest, ANewAvatarInASlotStartsFromWhatItShows) {
    MakePanel();
    AddAvatar(0, kEveryChannel);
    Slider(S::Joy).SetValue(100.0f);
    Slider(S::EyeMoveX).SetValue(0.3f);
    Avatar next = AddAvatar(0, kEveryChannel);
    EXPECT_EQ(Slider(S::Joy).value(), 0.0f);
    EXPECT_EQ(Slider(S::EyeMoveX).value(), 0.0f);
    EXPECT_EQ(ShapeWeight(*next.face, "Fcl_ALL_Joy"), 0.0f);
}

}  // namespace
}  // namespace kelvaro::testing
