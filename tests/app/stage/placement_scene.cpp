#include "tests/app/stage/placement_scene.h"

#include <string>
#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kelvaro::testing {
namespace {

template <class T>
T& AddObjectWith(Scene& scene, const std::string& name, GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

GameObject& MakeCanvasWithPanel(Scene& scene) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<ui::Canvas>().pixelSize = {1080.0f, 1920.0f};
    GameObject& panel = scene.CreateObject("Panel", &canvasObject);
    auto& rect = panel.AddComponent<ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.sizeDelta = {200.0f, 200.0f};
    panel.AddComponent<ui::Image>();
    return canvasObject;
}

}  // namespace

PlacementScene::PlacementScene()
    : slots(AddObjectWith<ModelSlots>(scene, "ModelNumberManager")),
      place(AddObjectWith<ModelPlace>(scene, "ModelPlace")),
      rotate(AddObjectWith<VRoidRotate>(scene, "VRoidRotate")),
      pinch(AddObjectWith<VRoidPinchInOut>(scene, "VRoidPinchInOut")),
      raycaster(place.gameObject().AddComponent<ScriptedPlaneRaycaster>()),
      arSession(AddObjectWith<ScriptedArSession>(scene, "ARSession")),
      pivot(scene.CreateObject("ObservationCameraObject")),
      shadowPlane(scene.CreateObject("ShadowPlane")),
      speedLabel(AddObjectWith<ui::Text>(scene, "MoveSpeedRatioText", &MakeCanvasWithPanel(scene))) {
    speedLabel.text = "\u00d71";
    arSession.SetEnabled(false);

    place._modelNumberManager = slots;
    place.moveSpeedRatioText = speedLabel;
    place.shadowPlane = shadowPlane;
    place.arSession = arSession;
    place.ObservationCameraObject_ob = pivot;
    place.input = &input;
    place.eventSystem = &events;

    const std::pair<Ref<ui::Slider>*, const char*> sliders[] = {
        {&rotate.x_slider, "XSlider"}, {&rotate.y_slider, "YSlider"}, {&rotate.z_slider, "ZSlider"}};
    for (const auto& [slider, name] : sliders) {
        auto& made = AddObjectWith<ui::Slider>(scene, name);
        made.SetMaxValue(360.0f);
        *slider = made;
    }
    rotate._modelNumberManager = slots;
    rotate._modelPlace = place;
    rotate.BindSliders();

    pinch._modelNumberManager = slots;
    pinch._modelPlace = place;
    pinch.input = &input;
}

GameObject& PlacementScene::FileAvatar(int slot, const glm::vec3& position) {
    GameObject& avatar = scene.CreateObject("VRoid" + std::to_string(slot));
    avatar.transform().SetPosition(position);
    place.ModelObject.at(static_cast<size_t>(slot)) = avatar;
    return avatar;
}

void PlacementScene::Frame(std::vector<InputEvent> queued, float seconds) {
    for (InputEvent& event : queued) input.Queue(std::move(event));
    scene.RunFrame(seconds);
}

void PlacementScene::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame({}, seconds);
}

}  // namespace kelvaro::testing
