// The per-slot blink switch: the toggle acts on the current slot only, every slot remembers its choice
// and gets it back on a slot change, the expression panel's switch-off, and slots without a blink.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/face/vroid_eye_close_switcher_cs.h"
#include "app/slots/model_slots.h"
#include "platform/ui/toggle.h"
#include "tests/app/face/blink/blink_scene.h"
#include "tests/support/log_capture.h"

namespace kelvaro {
namespace {

using testing::BlinkingAvatar;
using testing::BlinkScene;
using testing::BlinkStarts;

constexpr int kEmptySlot = 2;

// Avatars with blink components in slots 0 and 1, slot 2 empty; the toggle is bound to ChangeAutoBlink
// and starts on, as the scene builds it.
struct SwitchScene {
    SwitchScene() {
        GameObject& manager = blinking.scene.CreateObject("ModelNumberManager");
        slots = &manager.AddComponent<ModelSlots>();
        toggle = &blinking.scene.CreateObject("AutoBlinkToggle").AddComponent<ui::Toggle>();
        toggle->SetIsOnWithoutNotify(true);
        switcher = &manager.AddComponent<VRoidEyeCloseSwitcher_cs>();
        switcher->_modelNumberManager = slots;
        switcher->autoBlinkToggle = toggle;
        toggle->onValueChanged.AddPersistentListener([this](bool) { switcher->ChangeAutoBlink(); }, switcher);
        for (int slot = 0; slot < 2; ++slot) Attach(slot);
    }

    // Files a new avatar with a blink component in `slot`, as the model set-up does.
    BlinkingAvatar& Attach(int slot) {
        const auto index = static_cast<size_t>(slot);
        avatars[index] = blinking.AddAvatar();
        switcher->eye_Close_cs_array[index] = avatars[index].blink;
        return avatars[index];
    }

    // What a slot button does for the blink.
    void SelectSlot(int slot) {
        slots->Select(Slot::At(slot));
        switcher->UpdateAutoBlink();
    }

    bool BlinkEnabled(int slot) const { return avatars[static_cast<size_t>(slot)].blink->enabled(); }

    BlinkScene blinking;
    ModelSlots* slots = nullptr;
    ui::Toggle* toggle = nullptr;
    VRoidEyeCloseSwitcher_cs* switcher = nullptr;
    std::array<BlinkingAvatar, kSlotCount> avatars{};
};

TEST(AutoBlinkToggleTest, SwitchesOnlyTheCurrentSlot) {
    SwitchScene s;
    s.SelectSlot(1);
    s.toggle->OnPointerClick({});

    EXPECT_FALSE(s.toggle->isOn());
    EXPECT_FALSE(s.BlinkEnabled(1));
    EXPECT_TRUE(s.BlinkEnabled(0));
    EXPECT_EQ(s.switcher->isAutoBlinkOn, (std::array<bool, kSlotCount>{true, false, true, true, true}));
    EXPECT_TRUE(s.blinking.RecordEyeClose(s.avatars[1], 8.0).empty());
    EXPECT_GE(BlinkStarts(s.blinking.RecordEyeClose(s.avatars[0], 8.0)).size(), 2u);

    s.toggle->OnPointerClick({});
    EXPECT_TRUE(s.BlinkEnabled(1));
    EXPECT_TRUE(s.switcher->isAutoBlinkOn[1]);
}

TEST(AutoBlinkToggleTest, ASlotChangeShowsAndAppliesThatSlotsChoice) {
    SwitchScene s;
    s.toggle->SetIsOn(false);  // slot 0 off

    s.SelectSlot(1);
    EXPECT_TRUE(s.toggle->isOn());
    EXPECT_TRUE(s.BlinkEnabled(1));
    EXPECT_FALSE(s.BlinkEnabled(0)) << "slot 0 keeps its choice";

    s.SelectSlot(0);
    EXPECT_FALSE(s.toggle->isOn());
    EXPECT_FALSE(s.BlinkEnabled(0));
    EXPECT_TRUE(s.BlinkEnabled(1));
}

// A new avatar blinks at once; the slot's remembered "off" reaches it when the slot's choice is next
// shown, even though the toggle already showed "off" and so did not change.
TEST(AutoBlinkToggleTest, ARememberedOffReachesANewAvatarOfTheSlot) {
    SwitchScene s;
    s.toggle->SetIsOn(false);
    s.blinking.scene.Destroy(*s.avatars[0].root);
    const BlinkingAvatar& replacement = s.Attach(0);
    EXPECT_TRUE(replacement.blink->enabled());

    s.switcher->UpdateAutoBlink();
    EXPECT_FALSE(s.toggle->isOn());
    EXPECT_FALSE(replacement.blink->enabled());
}

TEST(OffAutoBlinkTest, TurnsOffTheCurrentSlotOnlyWhileTheToggleIsOn) {
    SwitchScene s;
    s.SelectSlot(1);
    s.switcher->OffAutoBlink();

    EXPECT_FALSE(s.toggle->isOn());
    EXPECT_FALSE(s.BlinkEnabled(1));
    EXPECT_FALSE(s.switcher->isAutoBlinkOn[1]);
    EXPECT_TRUE(s.BlinkEnabled(0)) << "the other slots keep blinking";
    EXPECT_TRUE(s.switcher->isAutoBlinkOn[0]);
    EXPECT_GE(BlinkStarts(s.blinking.RecordEyeClose(s.avatars[0], 8.0)).size(), 2u);

    // With the toggle off, switching off leaves everything as it is.
    s.avatars[1].blink->SetEnabled(true);
    s.switcher->OffAutoBlink();
    EXPECT_TRUE(s.BlinkEnabled(1));
}

struct SlotWithoutBlinkCase {
    const char* name;
    bool deleteAvatar;  // the slot held an avatar whose blink component is gone with it
};

TEST(SlotWithoutBlinkTest, TheToggleChangesNothingAndOffOnlyRemembersOff) {
    for (const SlotWithoutBlinkCase& c :
         {SlotWithoutBlinkCase{"never filled", false}, SlotWithoutBlinkCase{"avatar deleted", true}}) {
        SCOPED_TRACE(c.name);
        SwitchScene s;
        const int slot = c.deleteAvatar ? 1 : kEmptySlot;
        if (c.deleteAvatar) s.blinking.scene.Destroy(*s.avatars[1].root);
        s.SelectSlot(slot);
        const auto remembered = s.switcher->isAutoBlinkOn;

        s.toggle->SetIsOn(false);
        s.toggle->SetIsOn(true);
        EXPECT_EQ(s.switcher->isAutoBlinkOn, remembered);
        EXPECT_TRUE(s.BlinkEnabled(0));

        s.switcher->OffAutoBlink();
        EXPECT_FALSE(s.toggle->isOn());
        EXPECT_FALSE(s.switcher->isAutoBlinkOn[static_cast<size_t>(slot)]);
        EXPECT_TRUE(s.BlinkEnabled(0));
        EXPECT_TRUE(s.switcher->isAutoBlinkOn[0]);
    }
}

TEST(AutoBlinkSwitcherWiringTest, WithoutASlotManagerOrToggleNothingHappensButALogLine) {
    SwitchScene s;
    s.switcher->autoBlinkToggle.Reset();
    testing::LogCapture log({LogLevel::Warning});
    s.switcher->ChangeAutoBlink();
    s.switcher->OffAutoBlink();
    s.switcher->UpdateAutoBlink();

    EXPECT_EQ(log.messages.size(), 3u);
    EXPECT_TRUE(s.BlinkEnabled(0));
    EXPECT_TRUE(s.switcher->isAutoBlinkOn[0]);
}

}  // namespace
}  // namespace kelvaro
