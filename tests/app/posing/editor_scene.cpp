#include "tests/app/posing/editor_scene.h"

#include "platform/render/primitive_meshes.h"

namespace kelvaro::testing {
namespace {

template <class T>
T& AddElement(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<ui::RectTransform>();
    return object.AddComponent<T>();
}

}  // namespace

EditorScene::EditorScene(const std::filesystem::path& settingsFile) {
    if (!settingsFile.empty()) {
        auto opened = settings.Open(settingsFile);
        KELVARO_CHECK(opened.has_value(), "the test's settings file opens");
    }
    Scene& scene = posing.scene;
    GameObject& canvas = *scene.Find("Canvas");
    PoseEditor::Controls controls;
    for (const MuscleSlider slider : kMuscleSliders) {
        const std::string name = "MuscleSlider" + std::to_string(Index(slider));
        sliders[Index(slider)] = &AddElement<ui::Slider>(scene, name, &canvas);
        sliders[Index(slider)]->SetMinValue(-1.5f);
        sliders[Index(slider)]->SetMaxValue(1.5f);
        captions[Index(slider)] = &AddElement<ui::Text>(scene, name + "Text", &canvas);
        controls.sliders[Index(slider)] = sliders[Index(slider)];
        controls.captions[Index(slider)] = captions[Index(slider)];
    }
    rightHand = &scene.CreateObject("HandRight", &canvas);
    leftHand = &scene.CreateObject("HandLeft", &canvas);
    rightHand->SetActive(false);
    leftHand->SetActive(false);
    for (size_t i = 0; i < kHandSpotCount; ++i) {
        spots[i] = &AddElement<ui::Image>(scene, "Spot" + std::to_string(i), i < 15 ? leftHand : rightHand);
        controls.handSpots[i] = spots[i];
    }
    auto& button = AddElement<ui::Button>(scene, "ChangeHandButton", &canvas);
    button.labelText = AddElement<ui::Text>(scene, "ChangeHandButtonLabel", &button.gameObject());
    changeHandButton = &button;
    controls.rightHandPicture = *rightHand;
    controls.leftHandPicture = *leftHand;
    controls.changeHandButton = button;
    panel = &scene.CreateObject("PoseEditorPanel", &canvas);
    controls.panel = *panel;

    auto material = std::make_shared<render::Material>();
    BoneSphereLook look{std::make_shared<render::Mesh>(render::MakeSphere(0.05f, 8, 4)), material,
                        std::make_shared<render::Material>(), 0.05f};
    GameObject& posingObject = posing.posing->gameObject();
    editor = &posingObject.AddComponent<PoseEditor>(
        controls, PoseEditor::Dependencies{posing.slots, posing.posing}, look);
    OriginalPoseStore::Dependencies needs{posing.slots,
                                          posing.posing,
                                          *editor,
                                          posing.language,
                                          {},
                                          *posing.randomButton,
                                          *posing.catalogueButton,
                                          settings.IsOpen() ? &settings : nullptr};
    for (size_t k = 0; k < kPoseButtonCount; ++k) needs.poseButtons[k] = posing.poseButtons[k];
    store = &posingObject.AddComponent<OriginalPoseStore>(needs);
}

void EditorScene::EnterEditMode() {
    editor->StartEditMode();
    posing.RunFrames(1);
}

void EditorScene::DragSlider(MuscleSlider slider, float value) {
    editor->BeginSliderChange();
    sliders[Index(slider)]->SetValue(value);
    posing.RunFrames(1);
    editor->EndSliderChange();
    posing.RunFrames(1);
}

GameObject* EditorScene::Sphere(HumanBodyBones bone) const {
    for (const Ref<GameObject>& sphere : editor->spheres()) {
        if (sphere->name() == BoneSphereName(bone)) return sphere.Get();
    }
    return nullptr;
}

}  // namespace kelvaro::testing
