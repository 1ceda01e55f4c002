#include "app/stage/ar_pivot_turn.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "tests/app/stage/stage_touch_fixture.h"

namespace kelvaro::testing {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class ArPivotTurnTest : public StageTouchFixture {
protected:
    ArPivotTurnTest() {
        Frame();  // starts the components
    }

    GameObject& AddModel(int slot, glm::vec3 position, float yaw = 0.0f) {
        GameObject& model = scene.CreateObject("VRoid" + std::to_string(slot));
        model.transform().SetPosition(position);
        model.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        place.Record(Slot::At(slot), model);
        return model;
    }

    static float YawOffset(const GameObject& model, float expectedYaw) {
        return DegreesBetween(model.transform().rotation(), EulerToQuat({0.0f, expectedYaw, 0.0f}));
    }

    // Both fingers land, then finger 1 moves to `begin` from where it landed (the pinch begins there), then
    // to `step`.
    void Pinch(glm::vec2 first, glm::vec2 second, glm::vec2 begin, glm::vec2 step) {
        Frame({FingerDown{0, first}, FingerDown{1, second}});
        Frame({FingerMove{1, second + begin}});
        Frame({FingerMove{1, second + step}});
    }

    ui::EventSystem events{scene, input};
    GameObject& stageObject = scene.CreateObject("Stage");
    ModelSlots& slots = stageObject.AddComponent<ModelSlots>();
    // The stage object stands in for the camera target and the shadow floor, which the turn never moves.
    AvatarPlacement& place = stageObject.AddComponent<AvatarPlacement>(AvatarPlacement::Dependencies{
        slots, input, events, stageObject, stageObject, stageObject.AddComponent<ui::Text>(), {}, {}});
    ArPivotTurn& turn = scene.CreateObject("ARObservation").AddComponent<ArPivotTurn>(place, input);
};

TEST_F(ArPivotTurnTest, TurnAroundCurrentTurnsTheGroupAroundTheCurrentModel) {
    GameObject& first = AddModel(0, {0.0f, 0.0f, 0.0f});
    GameObject& current = AddModel(2, {1.0f, 0.0f, 2.0f}, 30.0f);
    scene.Destroy(AddModel(3, {5.0f, 0.0f, 5.0f}));  // a deleted avatar's slot is empty
    GameObject& last = AddModel(4, {3.0f, 0.0f, 2.0f}, 90.0f);
    slots.Select(Slot::At(2));

    turn.TurnAroundCurrent(90.0f);

    ExpectNear(first.transform().position(), {-1.0f, 0.0f, 3.0f});
    ExpectNear(current.transform().position(), {1.0f, 0.0f, 2.0f});
    ExpectNear(last.transform().position(), {1.0f, 0.0f, 0.0f});
    EXPECT_LT(YawOffset(first, 90.0f), kAngleTolerance);
    EXPECT_LT(YawOffset(current, 120.0f), kAngleTolerance);
    EXPECT_LT(YawOffset(last, 180.0f), kAngleTolerance);
}

TEST_F(ArPivotTurnTest, DragTurnsTheModelsWithTheFingerAndIgnoresVerticalMovement) {
    GameObject& deviceObject = scene.CreateObject("DeviceCamera");
    deviceObject.transform().SetPosition({1.0f, 1.5f, 7.0f});
    deviceObject.transform().LookAt({1.0f, 0.5f, 2.0f});
    const render::Camera& device = deviceObject.AddComponent<render::Camera>();
    GameObject& current = AddModel(1, {1.0f, 0.0f, 2.0f});
    GameObject& front = AddModel(3, {1.0f, 0.0f, 3.0f});  // between the current model and the device
    slots.Select(Slot::At(1));
    ASSERT_NEAR(OnScreen(device, front.transform().position()).x,
                OnScreen(device, current.transform().position()).x, 0.5f);

    const glm::vec2 start{540.0f, 900.0f};
    Frame({FingerDown{0, start}});
    Frame({FingerMove{0, start + glm::vec2(100.0f, 80.0f)}});

    // 30° per 100 pixels.
    ExpectNear(front.transform().position(), {1.5f, 0.0f, 2.0f + std::sqrt(0.75f)});
    EXPECT_LT(YawOffset(front, 30.0f), kAngleTolerance);
    EXPECT_LT(YawOffset(current, 30.0f), kAngleTolerance);
    EXPECT_GT(OnScreen(device, front.transform().position()).x,
              OnScreen(device, current.transform().position()).x + 20.0f)
        << "the side facing the device went to the right, with the finger";
}

TEST_F(ArPivotTurnTest, WithTheCurrentSlotEmptyADragTurnsNothingButAPinchScales) {
    GameObject& first = AddModel(0, {0.0f, 0.0f, 0.0f});
    GameObject& other = AddModel(3, {2.0f, 0.0f, 0.0f});
    slots.Select(Slot::At(1));
    const glm::vec2 start{540.0f, 900.0f};
    for (const bool filedThenDeleted : {false, true}) {
        SCOPED_TRACE(filedThenDeleted ? "avatar deleted" : "nothing filed");
        if (filedThenDeleted) scene.Destroy(AddModel(1, {1.0f, 0.0f, 1.0f}));
        Frame({FingerDown{0, start}});
        Frame({FingerMove{0, start + glm::vec2(200.0f, 0.0f)}});
        Frame({FingerUp{0, start + glm::vec2(200.0f, 0.0f)}});
        ExpectNear(first.transform().position(), {0.0f, 0.0f, 0.0f});
        ExpectNear(other.transform().position(), {2.0f, 0.0f, 0.0f});
        EXPECT_LT(YawOffset(other, 0.0f), kAngleTolerance);
    }

    Pinch({400.0f, 900.0f}, {600.0f, 900.0f}, {20.0f, 0.0f}, {120.0f, 0.0f});
    ExpectNear(first.transform().localScale(), glm::vec3(1.1f));
    ExpectNear(other.transform().localScale(), glm::vec3(1.1f));
}

TEST_F(ArPivotTurnTest, PinchScalesEveryModelFromItsScaleWhenThePinchBegan) {
    GameObject& small = AddModel(0, {0.0f, 0.0f, 0.0f});
    GameObject& stretched = AddModel(2, {1.0f, 0.0f, 0.0f});
    stretched.transform().SetLocalScale({1.0f, 2.0f, 3.0f});
    const glm::quat stretchedRotation = stretched.transform().rotation();
    slots.Select(Slot::At(2));

    // The pinch begins at 220 pixels and spreads to 320: 100 pixels, 0.1 larger.
    Pinch({400.0f, 900.0f}, {600.0f, 900.0f}, {20.0f, 0.0f}, {120.0f, 0.0f});
    ExpectNear(turn.pinchStartScale(Slot::At(2)), {1.0f, 2.0f, 3.0f});
    ExpectNear(small.transform().localScale(), glm::vec3(1.1f));
    ExpectNear(stretched.transform().localScale(), {1.1f, 2.1f, 3.1f});
    EXPECT_LT(DegreesBetween(stretched.transform().rotation(), stretchedRotation), kAngleTolerance)
        << "a pinch turns nothing";

    Frame({FingerMove{0, {500.0f, 900.0f}}});  // 220 pixels again
    ExpectNear(stretched.transform().localScale(), {1.0f, 2.0f, 3.0f});
    Frame({FingerMove{0, {600.0f, 900.0f}}});  // 120 pixels: pinched together by 100
    ExpectNear(small.transform().localScale(), glm::vec3(0.9f));

    // A new pinch starts from the scale the models have now.
    Frame({FingerUp{1, {720.0f, 900.0f}}});
    Frame({FingerDown{1, {900.0f, 900.0f}}});
    Frame({FingerMove{1, {910.0f, 900.0f}}});
    ExpectNear(small.transform().localScale(), glm::vec3(0.9f));
    Frame({FingerMove{1, {960.0f, 900.0f}}});
    ExpectNear(small.transform().localScale(), glm::vec3(0.95f));
}

TEST_F(ArPivotTurnTest, PinchingTogetherByMoreThanAThousandPixelsTakesTheScaleToZeroOrBelow) {
    const std::array<GameObject*, 3> models{
        &AddModel(0, {0.0f, 0.0f, 0.0f}), &AddModel(1, {1.0f, 0.0f, 0.0f}), &AddModel(4, {2.0f, 0.0f, 0.0f})};
    Frame({FingerDown{0, {10.0f, 960.0f}}, FingerDown{1, {1070.0f, 960.0f}}});
    Frame({FingerMove{1, {1075.0f, 960.0f}}});  // the pinch begins at 1065 pixels
    Frame({FingerMove{0, {530.0f, 960.0f}}, FingerMove{1, {560.0f, 960.0f}}});
    for (const GameObject* model : models) {
        EXPECT_LE(model->transform().localScale().x, 0.0f);
        ExpectNear(model->transform().localScale(), glm::vec3(1.0f - 1.035f));
    }
}

TEST_F(ArPivotTurnTest, ScaleOperationsSkipEmptySlots) {
    GameObject& model = AddModel(0, {0.0f, 0.0f, 0.0f});
    GameObject& deleted = AddModel(4, {1.0f, 0.0f, 0.0f});
    deleted.transform().SetLocalScale(glm::vec3(7.0f));
    turn.StorePinchStartScales();
    scene.Destroy(deleted);
    model.transform().SetLocalScale(glm::vec3(2.0f));

    turn.StorePinchStartScales();
    ExpectNear(turn.pinchStartScale(Slot::At(0)), glm::vec3(2.0f));
    ExpectNear(turn.pinchStartScale(Slot::At(4)), glm::vec3(7.0f));  // the emptied slot keeps its old one
    ExpectNear(turn.pinchStartScale(Slot::At(2)), glm::vec3(1.0f));  // a slot never filed

    turn.ScaleFromPinchStart({100.0f, 200.0f, -300.0f});
    ExpectNear(model.transform().localScale(), {1.9f, 1.8f, 2.3f});
}

TEST_F(ArPivotTurnTest, AutomaticTurnRunsAroundTheCurrentModelUntilTheFirstTouch) {
    GameObject& current = AddModel(0, {0.0f, 0.0f, 0.0f});
    GameObject& other = AddModel(1, {0.0f, 0.0f, 1.0f});
    turn.isAutoRotate = true;
    for (int i = 0; i < 5; ++i) Frame();
    // 20° a second, the way a drag to the right turns.
    const float turned = glm::radians(2.0f);
    ExpectNear(other.transform().position(), {std::sin(turned), 0.0f, std::cos(turned)});
    EXPECT_LT(YawOffset(current, 2.0f), kAngleTolerance);

    Frame({FingerDown{0, {540.0f, 900.0f}}});
    Frame({FingerUp{0, {540.0f, 900.0f}}});
    const glm::vec3 settled = other.transform().position();
    for (int i = 0; i < 5; ++i) Frame();
    ExpectNear(other.transform().position(), settled);
    EXPECT_FALSE(turn.isAutoRotate);
}

}  // namespace
}  // namespace kelvaro::testing
