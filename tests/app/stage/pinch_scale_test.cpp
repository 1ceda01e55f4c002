#include "app/stage/pinch_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/app/stage/placement_scene.h"

namespace kelvaro::testing {
namespace {

// Two fingers 200 pixels apart.
constexpr glm::vec2 kFirstFinger{400.0f, 900.0f};
constexpr glm::vec2 kSecondFinger{600.0f, 900.0f};

void PutTwoFingersDown(PlacementScene& stage) {
    stage.Frame({FingerDown{0, kFirstFinger}, FingerDown{1, kSecondFinger}});
}

void ExpectUniformScale(const GameObject& avatar, float scale, const std::string& what) {
    const glm::vec3 actual = avatar.transform().localScale();
    EXPECT_NEAR(actual.x, scale, 1e-5f) << what;
    EXPECT_NEAR(actual.y, scale, 1e-5f) << what;
    EXPECT_NEAR(actual.z, scale, 1e-5f) << what;
}

TEST(PinchScaleTest, SpreadingEnlargesAndPinchingShrinksInProportionToFrameTime) {
    for (const float seconds : {0.02f, 0.04f}) {
        PlacementScene stage;
        GameObject& avatar = stage.FileAvatar(0);
        stage.pinch.SetPinchScaling(true);
        PutTwoFingersDown(stage);
        EXPECT_EQ(stage.pinch.beforePoint, (std::array<glm::vec2, 2>{kFirstFinger, kSecondFinger}));

        stage.Frame({FingerMove{1, {700, 900}}}, seconds);  // 100 pixels wider
        const float wider = 1.0f + 100.0f * PinchScale::kPinchSpeed * seconds;
        ExpectUniformScale(avatar, wider, "spread at " + std::to_string(seconds));
        EXPECT_EQ(stage.pinch.beforePoint, stage.pinch.nowPoint);

        stage.Frame({FingerMove{1, {650, 900}}}, seconds);  // 50 pixels narrower than the last frame
        ExpectUniformScale(avatar, wider - 50.0f * PinchScale::kPinchSpeed * seconds,
                           "pinched at " + std::to_string(seconds));
    }
}

TEST(PinchScaleTest, OnlyAMovingSecondFingerScales) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.pinch.SetPinchScaling(true);
    PutTwoFingersDown(stage);
    stage.Frame({FingerMove{0, {100, 900}}});
    ExpectUniformScale(avatar, 1.0f, "touch 1 rests");

    stage.Frame({FingerUp{1, kSecondFinger}});
    stage.Frame({FingerMove{0, {50, 900}}});
    ExpectUniformScale(avatar, 1.0f, "one finger");
}

TEST(PinchScaleTest, NothingScalesWhileSwitchedOffOrWithAnEmptySlot) {
    struct Case {
        const char* name;
        bool switchedOn;
        int currentSlot;
    };
    const Case cases[] = {{"switched off", false, 0}, {"empty slot", true, 1}};
    for (const Case& c : cases) {
        PlacementScene stage;
        GameObject& avatar = stage.FileAvatar(0);
        if (c.switchedOn) stage.pinch.SetPinchScaling(true);
        stage.slots.Select(Slot::At(c.currentSlot));
        PutTwoFingersDown(stage);
        stage.Frame({FingerMove{1, {900, 900}}});
        ExpectUniformScale(avatar, 1.0f, c.name);

        stage.pinch.SetPinchScaling(false);
        avatar.transform().SetLocalScale(glm::vec3(2.0f));
        stage.pinch.ResetScale();
        ExpectUniformScale(avatar, 2.0f, std::string(c.name) + ": ResetScale needs pinch scaling on");
    }
}

TEST(PinchScaleTest, PinchingInwardLongEnoughGoesToZeroAndBelow) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.pinch.SetPinchScaling(true);
    stage.Frame({FingerDown{0, {40, 900}}, FingerDown{1, {1040, 900}}});
    // 20 pixels closer each frame of 0.05 s: 0.05 smaller a frame, from 1000 pixels apart down to 200.
    for (int i = 1; i <= 40; ++i) {
        stage.Frame({FingerMove{1, {1040.0f - 20.0f * static_cast<float>(i), 900}}}, 0.05f);
    }
    ExpectUniformScale(avatar, -1.0f, "nothing stops the scale");

    stage.pinch.ResetScale();
    ExpectUniformScale(avatar, 1.0f, "reset");
}

}  // namespace
}  // namespace kelvaro::testing
