#include "app/stage/avatar_rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/transform.h"
#include "tests/app/stage/placement_scene.h"

namespace kelvaro::testing {
namespace {

// Euler angles can name one orientation in several ways, so orientations are compared as rotations.
void ExpectTurnedTo(const GameObject& avatar, const glm::vec3& degrees, const std::string& what) {
    const float alignment = std::abs(glm::dot(avatar.transform().rotation(), EulerToQuat(degrees)));
    EXPECT_NEAR(alignment, 1.0f, 1e-5f)
        << what << ": turned to " << avatar.transform().eulerAngles().x << ", "
        << avatar.transform().eulerAngles().y << ", " << avatar.transform().eulerAngles().z;
}

// Turn, tilt, roll.
glm::vec3 SliderValues(const PlacementScene& stage) {
    return {stage.turnSlider.value(), stage.tiltSlider.value(), stage.rollSlider.value()};
}

TEST(AvatarRotationTest, EachSliderDrivesItsOwnAxis) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);

    stage.turnSlider.SetValue(90.0f);
    EXPECT_EQ(stage.rotate.angles(), glm::vec3(0, 90, 0));
    ExpectTurnedTo(avatar, {0, 90, 0}, "the turn slider turns about the vertical axis");

    stage.tiltSlider.SetValue(30.0f);
    EXPECT_EQ(stage.rotate.angles(), glm::vec3(30, 90, 0));
    ExpectTurnedTo(avatar, {30, 90, 0}, "the tilt slider pitches");

    stage.rollSlider.SetValue(10.0f);
    EXPECT_EQ(stage.rotate.angles(), glm::vec3(30, 90, 10));
    ExpectTurnedTo(avatar, {30, 90, 10}, "the roll slider rolls");
}

TEST(AvatarRotationTest, ResetRotationTurnsTheAvatarBackToItsFilingOrientation) {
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
            stage.turnSlider.SetValue(90.0f);
            stage.tiltSlider.SetValue(30.0f);
            stage.rollSlider.SetValue(10.0f);
        } else {
            stage.turnSlider.SetValue(180.0f);
            ASSERT_EQ(stage.rotate.angles(), glm::vec3(0, 180, 0)) << c.name;
            avatar.transform().SetEulerAngles({30, 90, 10});
        }
        ExpectTurnedTo(avatar, {30, 90, 10}, c.name);

        stage.rotate.ResetRotation();
        ExpectTurnedTo(avatar, {0, 180, 0}, c.name);
        EXPECT_EQ(SliderValues(stage), glm::vec3(180, 0, 0)) << c.name;
        EXPECT_EQ(stage.rotate.angles(), glm::vec3(0, 180, 0)) << c.name;
    }
}

TEST(AvatarRotationTest, ResetRotationWithAnEmptySlotTouchesNothing) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.turnSlider.SetValue(90.0f);
    stage.slots.Select(Slot::At(1));
    stage.rotate.ResetRotation();
    EXPECT_EQ(SliderValues(stage), glm::vec3(90, 0, 0));
    ExpectTurnedTo(avatar, {0, 90, 0}, "the other slot's avatar");
}

TEST(AvatarRotationTest, AnAngleSetWithAnEmptySlotIsStoredAndUsedWithTheNextAvatar) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.slots.Select(Slot::At(1));

    stage.tiltSlider.SetValue(45.0f);
    EXPECT_EQ(stage.rotate.angles(), glm::vec3(45, 0, 0));
    ExpectTurnedTo(avatar, {0, 0, 0}, "nothing changes on screen");

    stage.slots.Select(Slot::At(0));
    stage.rollSlider.SetValue(20.0f);
    ExpectTurnedTo(avatar, {45, 0, 20}, "the stored pitch comes along");
}

TEST(AvatarRotationTest, ShowCurrentAnglesShowsTheAvatarsAnglesOnTheSliders) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    avatar.transform().SetEulerAngles({-30, -90, 10});

    stage.rotate.ShowCurrentAngles();
    // Reported in 0°–360°: (330, 270, 10).
    const glm::vec3 stored = stage.rotate.angles();
    EXPECT_NEAR(stored.x, 330.0f, 1e-3f);
    EXPECT_NEAR(stored.y, 270.0f, 1e-3f);
    EXPECT_NEAR(stored.z, 10.0f, 1e-3f);
    EXPECT_EQ(SliderValues(stage), glm::vec3(stored.y, stored.x, stored.z));
    ExpectTurnedTo(avatar, {-30, -90, 10}, "re-applying the same angles keeps the orientation");

    stage.slots.Select(Slot::At(1));
    stage.turnSlider.SetValueWithoutNotify(15.0f);
    stage.tiltSlider.SetValueWithoutNotify(5.0f);
    stage.rollSlider.SetValueWithoutNotify(25.0f);
    stage.rotate.ShowCurrentAngles();
    EXPECT_EQ(SliderValues(stage), glm::vec3(stored.y, stored.x, stored.z))
        << "an empty slot shows the stored angles";
    ExpectTurnedTo(avatar, {-30, -90, 10}, "the other slot's avatar");
}

TEST(AvatarRotationTest, ChoosingASlotShowsItsAvatarsAnglesOnlyWhileThePanelIsOpen) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "panel open" : "panel closed");
        PlacementScene stage;
        stage.FileAvatar(0);
        GameObject& second = stage.FileAvatar(1);
        second.transform().SetEulerAngles({20, 100, 0});
        stage.sliderPanel.SetActive(open);

        stage.slots.Select(Slot::At(1));
        const glm::vec3 shown = open ? glm::vec3(100, 20, 0) : glm::vec3(0.0f);
        EXPECT_NEAR(SliderValues(stage).x, shown.x, 1e-3f);
        EXPECT_NEAR(SliderValues(stage).y, shown.y, 1e-3f);
        EXPECT_NEAR(SliderValues(stage).z, shown.z, 1e-3f);
        ExpectTurnedTo(second, {20, 100, 0}, "showing the angles keeps the orientation");
    }
}

}  // namespace
}  // namespace kelvaro::testing
