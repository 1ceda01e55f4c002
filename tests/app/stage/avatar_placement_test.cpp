#include "app/stage/avatar_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/stage/placement_scene.h"

namespace kelvaro::testing {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(AvatarPlacementTest, HeldArrowsStepTheCurrentAvatarEveryFrameAndAddUp) {
    struct Case {
        const char* name;
        std::vector<MoveDirection> held;
        glm::vec3 perFrame;
    };
    const std::vector<Case> cases = {
        {"up", {MoveDirection::Up}, {0, 1, 0}},
        {"down", {MoveDirection::Down}, {0, -1, 0}},
        {"left", {MoveDirection::Left}, {-1, 0, 0}},
        {"right", {MoveDirection::Right}, {1, 0, 0}},
        {"back", {MoveDirection::Back}, {0, 0, 1}},
        {"front", {MoveDirection::Front}, {0, 0, -1}},
        {"up and right", {MoveDirection::Up, MoveDirection::Right}, {1, 1, 0}},
        {"back and left", {MoveDirection::Back, MoveDirection::Left}, {-1, 0, 1}},
        {"up and down", {MoveDirection::Up, MoveDirection::Down}, {0, 0, 0}},
    };
    const glm::vec3 start{0.5f, 0.2f, -0.3f};
    for (const Case& c : cases) {
        PlacementScene stage;
        GameObject& avatar = stage.FileAvatar(0, start);
        for (MoveDirection direction : c.held) stage.place.Press(direction);
        stage.RunFrames(3);
        ExpectNear(avatar.transform().position(), start + 3.0f * AvatarPlacement::kStep * c.perFrame, c.name);
    }
}

TEST(AvatarPlacementTest, TheStepIsPerFrameWhateverTheFrameTimeAndEndsOnRelease) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.place.Press(MoveDirection::Up);
    stage.Frame({}, 0.1f);
    stage.Frame({}, 0.001f);
    EXPECT_NEAR(avatar.transform().position().y, 0.02f, 1e-6f);

    stage.place.Release(MoveDirection::Up);
    stage.RunFrames(3);
    EXPECT_NEAR(avatar.transform().position().y, 0.02f, 1e-6f) << "released";
}

TEST(AvatarPlacementTest, HeldArrowsMoveOnlyTheCurrentSlotsAvatar) {
    PlacementScene stage;
    GameObject& first = stage.FileAvatar(0);
    GameObject& third = stage.FileAvatar(2);
    stage.place.Press(MoveDirection::Right);

    stage.slots.Select(Slot::At(1));
    stage.RunFrames(2);
    EXPECT_EQ(first.transform().position(), glm::vec3(0.0f)) << "an empty current slot moves nothing";
    EXPECT_EQ(third.transform().position(), glm::vec3(0.0f));

    stage.slots.Select(Slot::At(2));
    stage.RunFrames(2);
    EXPECT_EQ(first.transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(third.transform().position().x, 0.02f, 1e-6f);

    stage.scene.Destroy(third);
    stage.RunFrames(1);  // a deleted avatar's entry reads as empty
    EXPECT_EQ(first.transform().position(), glm::vec3(0.0f));
}

TEST(AvatarPlacementTest, SpeedButtonCyclesTheMultiplierAndItsLabel) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    EXPECT_EQ(stage.place.speedMultiplier(), 1.0f);

    const std::vector<std::pair<float, std::string>> presses = {
        {2.0f, "\u00d72"}, {0.5f, "\u00d70.5"}, {1.0f, "\u00d71"}, {2.0f, "\u00d72"}};
    float height = 0.0f;
    for (const auto& [ratio, label] : presses) {
        stage.place.CycleMoveSpeed();
        EXPECT_EQ(stage.place.speedMultiplier(), ratio);
        EXPECT_EQ(stage.speedLabel.text, label);

        stage.place.Press(MoveDirection::Up);
        stage.RunFrames(1);
        stage.place.Release(MoveDirection::Up);
        height += AvatarPlacement::kStep * ratio;
        EXPECT_NEAR(avatar.transform().position().y, height, 1e-6f) << "one held frame at " << label;
    }
}

TEST(AvatarPlacementTest, ResetsPutHeightsOrThePositionBackToZero) {
    PlacementScene stage;
    GameObject& first = stage.FileAvatar(0, {1, 2, 3});
    GameObject& second = stage.FileAvatar(1, {4, 5, 6});
    GameObject& fourth = stage.FileAvatar(3, {7, 8, 9});
    stage.scene.Destroy(fourth);

    stage.slots.Select(Slot::At(1));
    stage.place.ResetHeight();
    EXPECT_EQ(second.transform().position(), glm::vec3(4, 0, 6));
    EXPECT_EQ(first.transform().position(), glm::vec3(1, 2, 3)) << "only the current slot";

    stage.place.ResetAllHeights();
    EXPECT_EQ(first.transform().position(), glm::vec3(1, 0, 3));

    second.transform().SetPosition({4, 5, 6});
    stage.place.ResetPosition();
    EXPECT_EQ(second.transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(stage.scene.tweens().IsTweening(stage.pivot)) << "the pivot glides to the avatar";

    stage.slots.Select(Slot::At(4));
    first.transform().SetPosition({1, 2, 3});
    stage.place.ResetHeight();
    stage.place.ResetPosition();
    EXPECT_EQ(first.transform().position(), glm::vec3(1, 2, 3)) << "an empty slot resets nothing";
}

TEST(AvatarPlacementTest, PivotGlidesToTheAvatarWithInOutQuarticEasing) {
    PlacementScene stage;
    stage.FileAvatar(0, {2, 0, -4});
    stage.pivot.transform().SetPosition({0, 1, 0});
    stage.place.GlideCameraToAvatar();

    const float step = AvatarPlacement::kGlideSeconds / 10.0f;
    stage.RunFrames(2, step);
    // In-out quartic at a fifth of the time: 8 × 0.2⁴ of the way.
    ExpectNear(stage.pivot.transform().position(), glm::vec3(0, 1, 0) + 0.0128f * glm::vec3(2, -1, -4),
               "0.2");
    stage.RunFrames(3, step);
    ExpectNear(stage.pivot.transform().position(), {1, 0.5f, -2}, "half way at half time");
    stage.RunFrames(5, step);
    ExpectNear(stage.pivot.transform().position(), {2, 0, -4}, "there after the glide");
    stage.RunFrames(1, step);
    EXPECT_FALSE(stage.scene.tweens().IsTweening(stage.pivot));

    stage.slots.Select(Slot::At(1));
    stage.place.GlideCameraToAvatar();
    EXPECT_FALSE(stage.scene.tweens().IsTweening(stage.pivot)) << "an empty slot leaves the pivot";
}

// A finger put down at `at` and then dragged by `step` once, a frame each.
std::vector<std::vector<InputEvent>> Drag(glm::vec2 at, glm::vec2 step) {
    return {{FingerDown{0, at}}, {FingerMove{0, at + step}}};
}

TEST(AvatarPlacementTest, InArModeADragPutsTheAvatarAndTheFloorOnTheNearestPlaneHit) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0, {0, 0, 2});
    avatar.transform().SetEulerAngles({0, 180, 0});
    const glm::quat turned = avatar.transform().rotation();
    stage.arSession.SetEnabled(true);
    stage.raycaster.planeHits = {{{1, -0.8f, 2}}, {{3, -0.8f, 6}}};
    stage.RunFrames(1);

    stage.Frame({FingerDown{0, PlacementScene::kOnStage}});
    ASSERT_EQ(stage.raycaster.rays, std::vector<glm::vec2>{PlacementScene::kOnStage}) << "pressed this frame";
    EXPECT_EQ(avatar.transform().position(), glm::vec3(1, -0.8f, 2));
    EXPECT_EQ(stage.shadowPlane.transform().position(), glm::vec3(1, -0.8f, 2));
    EXPECT_EQ(avatar.transform().rotation(), turned) << "placing does not turn the avatar";

    stage.RunFrames(2);
    EXPECT_EQ(stage.raycaster.rays.size(), 1u) << "a finger that rests casts no ray";

    const glm::vec2 moved = PlacementScene::kOnStage + glm::vec2(30, 0);
    stage.raycaster.planeHits = {{{-2, -0.8f, 3}}};
    stage.place.Press(MoveDirection::Up);  // the arrows run first; the drag has the last word
    stage.Frame({FingerMove{0, moved}});
    EXPECT_EQ(stage.raycaster.rays.back(), moved);
    EXPECT_EQ(avatar.transform().position(), glm::vec3(-2, -0.8f, 3));
    stage.place.Release(MoveDirection::Up);

    stage.raycaster.planeHits.clear();
    stage.Frame({FingerMove{0, moved + glm::vec2(30, 0)}});
    EXPECT_EQ(stage.raycaster.rays.size(), 3u);
    EXPECT_EQ(avatar.transform().position(), glm::vec3(-2, -0.8f, 3)) << "a ray that hits no plane";
}

TEST(AvatarPlacementTest, WithoutArModeOrPlacementADragNeverMovesTheAvatar) {
    struct Case {
        const char* name;
        bool arSessionSet;
        bool arSessionEnabled;
        bool placementOn;
        bool avatarInCurrentSlot;
    };
    const Case cases[] = {
        {"3D viewer mode", true, false, true, true},
        {"no AR session at all", false, false, true, true},
        {"placement switched off", true, true, false, true},
        {"empty current slot", true, true, true, false},
    };
    for (const Case& c : cases) {
        PlacementScene stage(PlacementScene::Options{.withArSession = c.arSessionSet});
        GameObject& other = stage.FileAvatar(1, {0, 0, 2});
        GameObject& avatar = stage.FileAvatar(c.avatarInCurrentSlot ? 0 : 2, {0, 0, 2});
        stage.arSession.SetEnabled(c.arSessionEnabled);
        if (!c.placementOn) stage.place.SetArDragPlacement(false);
        stage.raycaster.planeHits = {{{1, -0.8f, 2}}};

        for (auto& events : Drag(PlacementScene::kOnStage, {40, 40})) stage.Frame(events);
        EXPECT_TRUE(stage.raycaster.rays.empty()) << c.name;
        EXPECT_EQ(avatar.transform().position(), glm::vec3(0, 0, 2)) << c.name;
        EXPECT_EQ(other.transform().position(), glm::vec3(0, 0, 2)) << c.name;
        EXPECT_EQ(stage.shadowPlane.transform().position(), glm::vec3(0.0f)) << c.name;
    }
}

TEST(AvatarPlacementTest, PlacementSwitchedBackOnPlacesAgain) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0);
    stage.arSession.SetEnabled(true);
    stage.raycaster.planeHits = {{{1, -0.8f, 2}}};
    stage.place.SetArDragPlacement(false);
    stage.place.SetArDragPlacement(true);
    for (auto& events : Drag(PlacementScene::kOnStage, {40, 40})) stage.Frame(events);
    EXPECT_EQ(stage.raycaster.rays.size(), 2u);
    EXPECT_EQ(avatar.transform().position(), glm::vec3(1, -0.8f, 2));
}

TEST(AvatarPlacementTest, ADragThatStartsOnTheInterfaceNeverMovesTheAvatar) {
    PlacementScene stage;
    GameObject& avatar = stage.FileAvatar(0, {0, 0, 2});
    stage.arSession.SetEnabled(true);
    stage.raycaster.planeHits = {{{1, -0.8f, 2}}};

    stage.Frame({FingerDown{0, PlacementScene::kOnPanel}});
    stage.Frame({FingerMove{0, PlacementScene::kOnPanel + glm::vec2(20, 0)}});
    EXPECT_TRUE(stage.raycaster.rays.empty()) << "on the panel";
    stage.Frame({FingerMove{0, PlacementScene::kOnStage}});
    stage.Frame({FingerMove{0, PlacementScene::kOnStage + glm::vec2(20, 0)}});
    EXPECT_TRUE(stage.raycaster.rays.empty()) << "dragged off the panel onto the stage";
    EXPECT_EQ(avatar.transform().position(), glm::vec3(0, 0, 2));

    stage.Frame({FingerUp{0, PlacementScene::kOnStage}});
    for (auto& events : Drag(PlacementScene::kOnStage, {40, 40})) stage.Frame(events);
    EXPECT_EQ(avatar.transform().position(), glm::vec3(1, -0.8f, 2)) << "the next drag on the stage places";

    stage.Frame({FingerMove{0, PlacementScene::kOnPanel}});
    EXPECT_EQ(stage.raycaster.rays.size(), 2u) << "a stage drag that reaches the panel stops there";
}

}  // namespace
}  // namespace kelvaro::testing
