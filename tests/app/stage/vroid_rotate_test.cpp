#include "app/stage/vroid_rotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/transform.h"
#include "tests/app/stage/placement_scene.h"

namespace kelvaro::testing {
namespace {

// Euler angles can name one orientation in several ways, so orientations are compared as rotations.
void ExpectTurnedTo(const GameObject& avatar, const glm::vec3& degrees, const std::string& what) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. A
    // quaternion and its negative are the same rotation, hence the absolute value. An error of 10
    // degrees gives about 0.9962 and fails; the tolerance lets through about half a degree.
    const float alignment = std::abs(glm::dot(avatar.transform().rotation(), EulerToQuat(degrees)));
    EXPECT_NEAR(alignment, 1.0f, 1e-5f)
        << what << ": turned to " << avatar.transform().eulerAngles().x << ", "
        << avatar.transform().eulerAngles().y << ", " << avatar.transform().eulerAngles().z;
}

// Values come in slider order, not in modelAngle order: modelAngle (0, 180, 0) reads here as (180,
// 0, 0).
glm::vec3 SliderValues(const VRoidRotate& rotate) {
    return {rotate.x_slider->value(), rotate.y_slider->value(), rotate.z_slider->value()};
}

TEST(VRoidRotateTest, EachSliderDrivesItsOwnAxis) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);

    stage.rotate.x_slider->SetValue(90.0f);
    EXPECT_EQ(stage.rotate.modelAngle, glm::vec3(0, 90, 0));
    ExpectTurnedTo(avatar, {0, 90, 0}, "x_slider turns about the vertical axis");

    // The earlier 90 degrees must survive, because the avatar gets the whole modelAngle and not
    // just the component that changed.
    stage.rotate.y_slider->SetValue(30.0f);
    EXPECT_EQ(stage.rotate.modelAngle, glm::vec3(30, 90, 0));
    ExpectTurnedTo(avatar, {30, 90, 0}, "y_slider pitches");

    stage.rotate.z_slider->SetValue(10.0f);
    EXPECT_EQ(stage.rotate.modelAngle, glm::vec3(30, 90, 10));
    ExpectTurnedTo(avatar, {30, 90, 10}, "z_slider rolls");
}

TEST(VRoidRotateTest, ResetRotationTurnsTheAvatarBackToItsFilingOrientation) {
    struct Case {
        const char* name;
        bool turnedWithSliders;
    };
    const Case cases[] = {
        {"turned with the sliders", true},
        // The sliders already show the reset values and so do not notify; the avatar must still turn.
        {"turned by other means", false},
    };
    for (const Case& c : cases) {
        PlacementScene stage;
        GameObject& avatar = stage.FileAvatar(0);
        if (c.turnedWithSliders) {
            stage.rotate.x_slider->SetValue(90.0f);
            stage.rotate.y_slider->SetValue(30.0f);
            stage.rotate.z_slider->SetValue(10.0f);
        } else {
            // Sliders and modelAngle are put at the reset values first, with the y and z sliders
            // still at 0, and the avatar is then turned directly. A reset that relied on slider
            // notifications would leave it at (30, 90, 10).
            stage.rotate.x_slider->SetValue(180.0f);
            stage.rotate.modelAngle = {0, 180, 0};
            avatar.transform().SetEulerAngles({30, 90, 10});
        }
        ExpectTurnedTo(avatar, {30, 90, 10}, c.name);

        stage.rotate.ResetRotation();
        ExpectTurnedTo(avatar, {0, 180, 0}, c.name);
        EXPECT_EQ(SliderValues(stage.rotate), glm::vec3(180, 0, 0)) << c.name;
        EXPECT_EQ(stage.rotate.modelAngle, glm::vec3(0, 180, 0)) << c.name;
    }
}

TEST(VRoidRotateTest, ResetRotationWithAnEmptySlotTouchesNothing) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.rotate.x_slider->SetValue(90.0f);
    stage.slots.Select(Slot::At(1));
    stage.rotate.ResetRotation();
    EXPECT_EQ(SliderValues(stage.rotate), glm::vec3(90, 0, 0));
    ExpectTurnedTo(avatar, {0, 90, 0}, "the other slot's avatar");
}

TEST(VRoidRotateTest, AnAngleSetWithAnEmptySlotIsStoredAndUsedWithTheNextAvatar) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.slots.Select(Slot::At(1));

    stage.rotate.y_slider->SetValue(45.0f);
    EXPECT_EQ(stage.rotate.modelAngle, glm::vec3(45, 0, 0));
    ExpectTurnedTo(avatar, {0, 0, 0}, "nothing changes on screen");

    stage.slots.Select(Slot::At(0));
    stage.rotate.z_slider->SetValue(20.0f);
    ExpectTurnedTo(avatar, {45, 0, 20}, "the stored pitch comes along");
}

TEST(VRoidRotateTest, DefaultModelRotationShowsTheAvatarsAnglesOnTheSliders) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    avatar.transform().SetEulerAngles({-30, -90, 10});

    stage.rotate.DefaultModelRotation();
    // Reported in 0°–360°: (330, 270, 10).
    EXPECT_NEAR(stage.rotate.modelAngle.x, 330.0f, 1e-3f);
    EXPECT_NEAR(stage.rotate.modelAngle.y, 270.0f, 1e-3f);
    EXPECT_NEAR(stage.rotate.modelAngle.z, 10.0f, 1e-3f);
    const glm::vec3 shown = SliderValues(stage.rotate);
    EXPECT_EQ(shown,
              glm::vec3(stage.rotate.modelAngle.y, stage.rotate.modelAngle.x, stage.rotate.modelAngle.z));
    ExpectTurnedTo(avatar, {-30, -90, 10}, "re-applying the same angles keeps the orientation");

    stage.slots.Select(Slot::At(1));
    stage.rotate.modelAngle = {5, 15, 25};
    stage.rotate.DefaultModelRotation();
    EXPECT_EQ(SliderValues(stage.rotate), glm::vec3(15, 5, 25)) << "an empty slot shows the stored angles";
    ExpectTurnedTo(avatar, {-30, -90, 10}, "the other slot's avatar");
}

}  // namespace
}  // namespace kelvaro::testing
