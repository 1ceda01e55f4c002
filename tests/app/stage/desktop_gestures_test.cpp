// The mouse's gestures on the viewer rig: the right- or middle-drag pan that keeps the stage under the
// pointer, the control-wheel pinch of the current avatar, and the camera reset that frames it from the
// front.
#include <gtest/gtest.h>

#include <memory>

#include "app/slots/model_slots.h"
#include "app/stage/avatar_bounds.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/camera_framing.h"
#include "app/stage/camera_pan.h"
#include "app/stage/mouse_pan.h"
#include "app/stage/pinch_scale.h"
#include "app/stage/scroll_zoom.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/app/stage/stage_touch_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr glm::vec2 kOnStage{540.0f, 900.0f};
constexpr glm::vec2 kOnPanel{100.0f, 100.0f};  // over the interface panel in the lower-left corner

// A box standing on its object's origin, as an avatar's meshes do.
GameObject& StandingBox(Scene& scene, const char* name, glm::vec3 size, glm::vec3 at) {
    GameObject& avatar = scene.CreateObject(name);
    GameObject& body = scene.CreateObject(std::string(name) + "Body", &avatar);
    body.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    auto& renderer = body.AddComponent<render::MeshRenderer>();
    renderer.mesh = std::make_shared<render::Mesh>(render::MakeBox(size));
    avatar.transform().SetPosition(at);
    avatar.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    return avatar;
}

class DesktopGesturesTest : public StageTouchFixture {
protected:
    DesktopGesturesTest() {
        GameObject& panel = scene.CreateObject("Panel", &canvas.gameObject());
        auto& rect = panel.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.sizeDelta = {200.0f, 200.0f};
        panel.AddComponent<ui::Image>();
        Frame();  // starts the components
    }

    static ui::Canvas& MakeCanvas(Scene& scene) {
        auto& made = scene.CreateObject("Canvas").AddComponent<ui::Canvas>();
        made.pixelSize = kScreenSize;
        return made;
    }

    ui::EventSystem events{scene, input};
    ui::Canvas& canvas = MakeCanvas(scene);
    ViewerRig rig = MakeViewerRig();
    ModelSlots& slots = scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>();
    GameObject& cameraTarget = scene.CreateObject("CameraTarget");
    GameObject& floor = scene.CreateObject("ShadowFloor");
    AvatarPlacement& placement =
        scene.CreateObject("ModelPlace")
            .AddComponent<AvatarPlacement>(AvatarPlacement::Dependencies{
                .slots = slots,
                .input = input,
                .events = events,
                .cameraTarget = cameraTarget,
                .shadowFloor = floor,
                .speedLabel = scene.CreateObject("SpeedLabel").AddComponent<ui::Text>(),
                .arSession = {},
                .planeRaycaster = {}});
    CameraPan& pan = rig.pivot->AddComponent<CameraPan>(rig.camera->gameObject(), input);
    MousePan& mousePan =
        rig.pivot->AddComponent<MousePan>(pan, *rig.camera, input, events, [] { return kScreenSize.y; });
    ScrollZoom& zoom = rig.pivot->AddComponent<ScrollZoom>(*rig.camera, input, events);
    PinchScale& pinch =
        scene.CreateObject("VRoidPinchInOut")
            .AddComponent<PinchScale>(placement, input, [this](glm::vec2 point) {
                const GameObject* avatar = placement.CurrentAvatar();
                return avatar != nullptr && IsScreenPointOverAvatar(*rig.camera, kScreenSize, *avatar, point);
            });
};

TEST_F(DesktopGesturesTest, RightOrMiddleDragKeepsTheStageUnderThePointer) {
    for (const MouseButtonKind button : {MouseButtonKind::Right, MouseButtonKind::Middle}) {
        SCOPED_TRACE(button == MouseButtonKind::Right ? "right" : "middle");
        rig.camera->transform().SetLocalPosition({0.0f, 0.0f, -5.0f});
        const glm::vec3 marked{0.0f, 1.0f, 0.0f};  // the pivot, at the middle of the picture
        const glm::vec2 start = OnScreen(*rig.camera, marked);
        Frame({MouseMove{start}, MouseButton{true, start, button}});
        for (int step = 1; step <= 4; ++step)
            Frame({MouseMove{start + glm::vec2(30.0f, -20.0f) * float(step)}});
        Frame({MouseButton{false, start + glm::vec2(120.0f, -80.0f), button}});
        const glm::vec2 now = OnScreen(*rig.camera, marked);
        EXPECT_NEAR(now.x - start.x, 120.0f, 1.0f) << "the point follows the pointer";
        EXPECT_NEAR(now.y - start.y, -80.0f, 1.0f);
        Frame({MouseMove{start}});
        EXPECT_NEAR(OnScreen(*rig.camera, marked).x, now.x, 1e-3f) << "released, moving pans nothing";
    }
}

TEST_F(DesktopGesturesTest, ADragThatStartsOnTheInterfaceOrALeftDragDoesNotPan) {
    const glm::vec3 before = rig.camera->transform().position();
    Frame({MouseMove{kOnPanel}, MouseButton{true, kOnPanel, MouseButtonKind::Right}});
    Frame({MouseMove{kOnPanel + glm::vec2(300.0f, 300.0f)}});
    Frame({MouseButton{false, kOnPanel + glm::vec2(300.0f, 300.0f), MouseButtonKind::Right}});
    Frame({MouseMove{kOnStage}, MouseButton{true, kOnStage}});
    Frame({MouseMove{kOnStage + glm::vec2(100.0f, 0.0f)}});
    Frame({MouseButton{false, kOnStage + glm::vec2(100.0f, 0.0f)}});
    EXPECT_EQ(rig.camera->transform().position(), before);
}

TEST_F(DesktopGesturesTest, ControlWheelScalesTheCurrentAvatarUnderThePointerWhilePinchSizeIsOn) {
    GameObject& avatar = StandingBox(scene, "VRoid0", {0.5f, 1.6f, 0.3f}, glm::vec3(0.0f));
    placement.Record(Slot::At(0), avatar);
    const glm::vec2 overAvatar = OnScreen(*rig.camera, {0.0f, 0.8f, 0.0f});
    const glm::vec2 beside = OnScreen(*rig.camera, {1.5f, 0.8f, 0.0f});
    const glm::vec3 cameraBefore = rig.camera->transform().localPosition();
    const auto controlWheel = [&](glm::vec2 at, float notches) {
        Frame({KeyChange{Key::Control, true}, MouseMove{at}, Wheel{{0.0f, notches}}});
        Frame({KeyChange{Key::Control, false}});
    };

    controlWheel(overAvatar, 2.0f);
    EXPECT_FLOAT_EQ(avatar.transform().localScale().x, 1.0f) << "pinch size is off";
    pinch.SetPinchScaling(true);
    controlWheel(overAvatar, 2.0f);
    EXPECT_NEAR(avatar.transform().localScale().y, 1.0f + 2.0f * PinchScale::kWheelStep, 1e-5f);
    controlWheel(beside, 2.0f);
    EXPECT_NEAR(avatar.transform().localScale().y, 1.0f + 2.0f * PinchScale::kWheelStep, 1e-5f)
        << "not over the avatar";
    controlWheel(overAvatar, -1.0f);
    EXPECT_NEAR(avatar.transform().localScale().z, 1.0f + PinchScale::kWheelStep, 1e-5f);
    EXPECT_EQ(rig.camera->transform().localPosition(), cameraBefore) << "a control-turn never zooms";

    Frame({MouseMove{overAvatar}, Wheel{{0.0f, 1.0f}}});
    EXPECT_NEAR(avatar.transform().localScale().z, 1.0f + PinchScale::kWheelStep, 1e-5f)
        << "a plain turn does not scale";
    EXPECT_GT(rig.camera->transform().localPosition().z, cameraBefore.z) << "it zooms";
}

TEST_F(DesktopGesturesTest, NewAvatarsStandSideBySideOnTheFloorAndThePivotGlidesToTheNewOne) {
    floor.transform().SetPosition({0.0f, -0.2f, 0.0f});
    GameObject& first = StandingBox(scene, "VRoid0", {0.5f, 1.6f, 0.3f}, glm::vec3(0.0f));
    placement.Record(Slot::At(0), first);
    Frame();
    EXPECT_EQ(first.transform().position(), glm::vec3(0.0f)) << "on an empty stage it stays at the origin";

    GameObject& second = StandingBox(scene, "VRoid1", {0.4f, 1.5f, 0.3f}, glm::vec3(0.0f));
    slots.Select(Slot::At(1));
    placement.Record(Slot::At(1), second);
    Frame();
    const render::Bounds firstBox = AvatarBounds(first);
    const render::Bounds secondBox = AvatarBounds(second);
    EXPECT_NEAR(secondBox.min.x - firstBox.max.x, AvatarPlacement::kGapShare * 0.4f, 1e-4f);
    EXPECT_NEAR(second.transform().position().y, -0.2f, 1e-5f) << "on the floor";
    EXPECT_NEAR(secondBox.center().z, 0.0f, 1e-4f);

    GameObject& third = StandingBox(scene, "VRoid2", {0.6f, 1.7f, 0.3f}, glm::vec3(0.0f));
    placement.Record(Slot::At(2), third);  // slot 2 is not current: no glide towards it
    Frame();
    EXPECT_NEAR(AvatarBounds(third).min.x - secondBox.max.x, AvatarPlacement::kGapShare * 0.6f, 1e-4f);

    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(cameraTarget.transform().position().x, second.transform().position().x, 1e-4f)
        << "the pivot glides to the current new avatar";
}

TEST_F(DesktopGesturesTest, TheCameraResetFramesTheWholeAvatarFromItsFront) {
    auto& framing = scene.CreateObject("CameraFraming")
                        .AddComponent<CameraFraming>(CameraFraming::Dependencies{
                            .placement = placement,
                            .cameraTarget = cameraTarget,
                            .pivot = *rig.pivot,
                            .camera = *rig.camera,
                            .aspect = [] { return kScreenSize.x / kScreenSize.y; },
                        });
    rig.pivot->SetParent(&cameraTarget, false);
    framing.FrameCurrentAvatar();  // an empty slot: nothing moves
    EXPECT_EQ(rig.camera->transform().localPosition(), glm::vec3(0.0f, 0.0f, -5.0f));

    GameObject& avatar = StandingBox(scene, "VRoid0", {0.5f, 1.6f, 0.3f}, {1.0f, 0.0f, -2.0f});
    avatar.transform().SetEulerAngles({0.0f, 150.0f, 0.0f});
    placement.Record(Slot::At(0), avatar);
    rig.pivot->transform().SetLocalEulerAngles({30.0f, 20.0f, 0.0f});  // orbited, panned and zoomed before
    rig.camera->transform().SetLocalPosition({0.7f, -0.3f, -9.0f});
    framing.FrameCurrentAvatar();
    for (int i = 0; i < 30; ++i) Frame();

    const render::Bounds box = AvatarBounds(avatar);
    float top = 0.0f;
    float bottom = kScreenSize.y;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
        const glm::vec2 onScreen = OnScreen(*rig.camera, point);
        EXPECT_GT(onScreen.x, 0.0f);
        EXPECT_LT(onScreen.x, kScreenSize.x);
        top = std::max(top, onScreen.y);
        bottom = std::min(bottom, onScreen.y);
    }
    EXPECT_LT(top, kScreenSize.y * 0.85f) << "the head is in the picture, below the slot bar";
    EXPECT_GT(bottom, kScreenSize.y * 0.15f) << "the feet are above the mix bar";
    EXPECT_GT(top - bottom, kScreenSize.y * 0.5f) << "the avatar fills the stage";
    // From its front: the camera stands along the avatar's facing (filed at a yaw of 180° it faces +Z).
    const glm::vec3 facing = avatar.transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 toCamera = glm::normalize(rig.camera->transform().position() - box.center());
    EXPECT_GT(glm::dot(glm::vec2(facing.x, facing.z), glm::normalize(glm::vec2(toCamera.x, toCamera.z))),
              0.999f);
    EXPECT_NEAR(rig.pivot->transform().eulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kelvaro::testing
