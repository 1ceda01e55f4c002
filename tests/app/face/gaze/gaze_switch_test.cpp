#include "app/face/gaze_switch.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/app/face/gaze/gaze_scene.h"
#include "tests/app/shell/avatar_files.h"

namespace kelvaro::testing {
namespace {

class GazeSwitchTest : public ::testing::Test {
protected:
    GazeScene world;
};

TEST_F(GazeSwitchTest, TheToggleSwitchesOnlyTheCurrentSlotsGazeAndShowsTheOffsetRowsWhileOn) {
    const GazeAvatar first = world.LoadAvatar(0, VrmAvatarFile());
    const GazeAvatar second = world.LoadAvatar(1, VrmAvatarFile());
    ASSERT_TRUE(first.gaze && second.gaze);
    EXPECT_FALSE(first.gaze->enabled());
    EXPECT_FALSE(world.offsetRows.activeSelf());
    // Offsets set on the panel before the gaze is on.
    first.gaze->xAjustValue = -0.1f;
    first.gaze->yAjustValue = 0.05f;

    world.TapToggle();
    EXPECT_TRUE(first.gaze->enabled());
    EXPECT_FALSE(second.gaze->enabled());
    EXPECT_TRUE(world.switcher.IsOn(Slot::At(0)));
    EXPECT_FALSE(world.switcher.IsOn(Slot::At(1)));
    EXPECT_TRUE(world.offsetRows.activeSelf());

    world.TapToggle();
    EXPECT_FALSE(first.gaze->enabled());
    EXPECT_FALSE(world.switcher.IsOn(Slot::At(0)));
    EXPECT_FALSE(world.offsetRows.activeSelf());

    world.TapToggle();
    EXPECT_TRUE(first.gaze->enabled());
    EXPECT_TRUE(world.offsetRows.activeSelf());
    EXPECT_FLOAT_EQ(first.gaze->xAjustValue, -0.1f);
    EXPECT_FLOAT_EQ(first.gaze->yAjustValue, 0.05f);
}

TEST_F(GazeSwitchTest, ChoosingASlotShowsItsOwnStateWithoutNotifyingAndLeavesTheOtherSlotAlone) {
    const GazeAvatar first = world.LoadAvatar(0, VrmAvatarFile());
    const GazeAvatar second = world.LoadAvatar(1, VrmAvatarFile());
    world.TapToggle();
    const int notificationsBefore = world.toggleNotifications;

    world.SelectSlot(1);
    EXPECT_FALSE(world.toggle.isOn());
    EXPECT_FALSE(world.offsetRows.activeSelf());
    EXPECT_TRUE(first.gaze->enabled());
    EXPECT_FALSE(second.gaze->enabled());

    world.SelectSlot(0);
    EXPECT_TRUE(world.toggle.isOn());
    EXPECT_TRUE(world.offsetRows.activeSelf());
    EXPECT_TRUE(first.gaze->enabled());
    EXPECT_FALSE(second.gaze->enabled());
    EXPECT_EQ(world.toggleNotifications, notificationsBefore);
}

// A slot can remember "on" while its gaze is off, when something else switched the gaze component off.
// When the toggle already shows "on", changing it would notify nothing.
TEST_F(GazeSwitchTest, ChoosingASlotAppliesItsRememberedStateEvenWhenTheToggleAlreadyShowsIt) {
    const GazeAvatar first = world.LoadAvatar(0, VrmAvatarFile());
    const GazeAvatar second = world.LoadAvatar(1, VrmAvatarFile());
    world.TapToggle();
    world.SelectSlot(1);
    world.TapToggle();
    first.gaze->SetEnabled(false);
    second.gaze->SetEnabled(false);
    ASSERT_TRUE(world.toggle.isOn());

    world.SelectSlot(1);
    EXPECT_TRUE(second.gaze->enabled());
    world.SelectSlot(0);
    EXPECT_TRUE(first.gaze->enabled());
    EXPECT_TRUE(second.gaze->enabled());
}

enum class EmptyEntry { NoAvatar, AvatarWithoutGaze, DeletedAvatar };

class GazeSwitchEmptySlotTest : public ::testing::TestWithParam<EmptyEntry> {
protected:
    GazeScene world;
};

TEST_P(GazeSwitchEmptySlotTest, ASlotWithoutGazeChangesOnlyTheToggleTheStateAndTheRows) {
    const GazeAvatar other = world.LoadAvatar(0, VrmAvatarFile());
    constexpr int kSlot = 2;
    switch (GetParam()) {
        case EmptyEntry::NoAvatar:
            break;
        case EmptyEntry::AvatarWithoutGaze: {
            const GazeAvatar plain = world.LoadAvatar(
                kSlot, AvatarFile("no-gaze.vrm", OptionsWith(&avatar::AvatarOptions::noGaze)));
            ASSERT_TRUE(plain.root);
            ASSERT_FALSE(plain.gaze);
            break;
        }
        case EmptyEntry::DeletedAvatar: {
            const GazeAvatar deleted = world.LoadAvatar(kSlot, VrmAvatarFile());
            world.scene.Destroy(*deleted.root);
            break;
        }
    }
    ASSERT_EQ(world.switcher.GazeOf(Slot::At(kSlot)), nullptr);

    world.SelectSlot(kSlot);
    world.TapToggle();
    world.RunFrames(1);
    EXPECT_TRUE(world.switcher.IsOn(Slot::At(kSlot)));
    EXPECT_TRUE(world.offsetRows.activeSelf());
    EXPECT_FALSE(other.gaze->enabled());

    world.TapToggle();
    EXPECT_FALSE(world.switcher.IsOn(Slot::At(kSlot)));
    EXPECT_FALSE(world.offsetRows.activeSelf());
    EXPECT_FALSE(world.switcher.IsOn(Slot::At(0)));
}

const char* NameOf(EmptyEntry entry) {
    switch (entry) {
        case EmptyEntry::NoAvatar:
            return "NoAvatar";
        case EmptyEntry::AvatarWithoutGaze:
            return "AvatarWithoutGaze";
        case EmptyEntry::DeletedAvatar:
            return "DeletedAvatar";
    }
    return "Unknown";
}

void PrintTo(EmptyEntry entry, std::ostream* out) {
    *out << NameOf(entry);
}

INSTANTIATE_TEST_SUITE_P(Entries, GazeSwitchEmptySlotTest,
                         ::testing::Values(EmptyEntry::NoAvatar, EmptyEntry::AvatarWithoutGaze,
                                           EmptyEntry::DeletedAvatar),
                         [](const ::testing::TestParamInfo<EmptyEntry>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace kelvaro::testing
