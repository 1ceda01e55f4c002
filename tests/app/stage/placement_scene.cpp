#include "tests/app/stage/placement_scene.h"

#include <string>
#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::testing {
namespace {

template <class T, class... Args>
T& AddObjectWith(Scene& scene, const std::string& name, GameObject* parent = nullptr, Args&&... args) {
    return scene.CreateObject(name, parent).AddComponent<T>(std::forward<Args>(args)...);
}

// With anchors and pivot at zero, the panel covers (0, 0) to (200, 200) in screen pixels. kOnPanel
// therefore hits it and kOnStage does not.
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

ui::Slider& MakeAngleSlider(Scene& scene, const std::string& name) {
    auto& slider = AddObjectWith<ui::Slider>(scene, name);
    slider.SetMaxValue(360.0f);
    return slider;
}

}  // namespace

PlacementScene::PlacementScene(const Options& options)
    : slots(AddObjectWith<ModelSlots>(scene, "ModelNumberManager")),
      raycaster(AddObjectWith<ScriptedPlaneRaycaster>(scene, "PlaneRaycaster")),
      arSession(AddObjectWith<ScriptedArSession>(scene, "ARSession")),
      pivot(scene.CreateObject("CameraTarget")),
      shadowPlane(scene.CreateObject("ShadowPlane")),
      speedLabel(AddObjectWith<ui::Text>(scene, "MoveSpeedRatioText", &MakeCanvasWithPanel(scene))),
      turnSlider(MakeAngleSlider(scene, "TurnSlider")),
      tiltSlider(MakeAngleSlider(scene, "TiltSlider")),
      rollSlider(MakeAngleSlider(scene, "RollSlider")),
      sliderPanel(scene.CreateObject("PlacementPanel")),
      place(AddObjectWith<AvatarPlacement>(
          scene, "ModelPlace", nullptr,
          AvatarPlacement::Dependencies{.slots = slots,
                                        .input = input,
                                        .events = events,
                                        .cameraTarget = pivot,
                                        .shadowFloor = shadowPlane,
                                        .speedLabel = speedLabel,
                                        .arSession = options.withArSession ? OptionalRef<Component>(arSession)
                                                                           : OptionalRef<Component>(),
                                        .planeRaycaster = raycaster})),
      rotate(AddObjectWith<AvatarRotation>(
          scene, "VRoidRotate", nullptr, slots, place,
          AvatarRotation::Controls{turnSlider, tiltSlider, rollSlider, sliderPanel})),
      pinch(AddObjectWith<PinchScale>(scene, "VRoidPinchInOut", nullptr, place, input)) {
    speedLabel.text = "\u00d71";
    arSession.SetEnabled(false);
    sliderPanel.SetActive(false);
}

GameObject& PlacementScene::FileAvatar(int slot, const glm::vec3& position) {
    GameObject& avatar = scene.CreateObject("VRoid" + std::to_string(slot));
    avatar.transform().SetPosition(position);
    place.Record(Slot::At(slot), avatar);
    return avatar;
}

void PlacementScene::Frame(std::vector<InputEvent> queued, float seconds) {
    // All events are queued before the frame runs, so several fingers can act in the same frame,
    // in the order given.
    for (InputEvent& event : queued) input.Queue(std::move(event));
    scene.RunFrame(seconds);
}

void PlacementScene::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame({}, seconds);
}

}  // namespace kelvaro::testing
