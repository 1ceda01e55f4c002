// The per-slot blink switch: the toggle acts on the current slot only, every slot remembers its choice
// and gets it back on a slot change and on a new registration, the switch-off, and slots without a blink.
#include "app/face/blink_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/slots/model_slots.h"
#include "platform/ui/toggle.h"
#include "tests/app/face/blink/blink_scene.h"

namespace kelvaro {
namespace {

using testing::BlinkingAvatar;
using testing::BlinkScene;
using testing::BlinkStarts;

constexpr int kEmptySlot = 2;

// Avatars with blink components in slots 0 and 1, slot 2 empty; the switch is built on the toggle as the
// scene builds it.
struct SwitchScene {
    SwitchScene()
        : slots(blinking.scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>()),
          toggle(blinking.scene.CreateObject("AutoBlinkToggle").AddComponent<ui::Toggle>()),
          switcher(slots.gameObject().AddComponent<BlinkSwitch>(slots, toggle)) {
        for (int slot = 0; slot < 2; ++slot) Attach(slot);
    }

    // Files a new avatar with a blink component in `slot`, as the model set-up does.
    BlinkingAvatar& Attach(int slot) {
        avatars[Slot::At(slot)] = blinking.AddAvatar();
        switcher.Register(Slot::At(slot), *avatars[Slot::At(slot)].blink);
        return avatars[Slot::At(slot)];
    }

    // What a slot button does.
    void SelectSlot(int slot) { slots.Select(Slot::At(slot)); }

    bool BlinkEnabled(int slot) const { return avatars[Slot::At(slot)].blink->enabled(); }
    // Every slot's remembered choice, in slot order.
    std::vector<bool> Remembered() const {
        std::vector<bool> on;
        for (Slot slot : Slot::All()) on.push_back(switcher.IsOn(slot));
        return on;
    }

    BlinkScene blinking;
    ModelSlots& slots;
    ui::Toggle& toggle;
    BlinkSwitch& switcher;
    PerSlot<BlinkingAvatar> avatars;
};

TEST(BlinkSwitchTest, SwitchesOnlyTheCurrentSlot) {
    SwitchScene s;
    s.SelectSlot(1);
    s.toggle.OnPointerClick({});

    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_FALSE(s.BlinkEnabled(1));
    EXPECT_TRUE(s.BlinkEnabled(0));
    EXPECT_EQ(s.Remembered(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_TRUE(s.blinking.RecordEyeClose(s.avatars[Slot::At(1)], 8.0).empty());
    EXPECT_GE(BlinkStarts(s.blinking.RecordEyeClose(s.avatars[Slot::At(0)], 8.0)).size(), 2u);

    s.toggle.OnPointerClick({});
    EXPECT_TRUE(s.BlinkEnabled(1));
    EXPECT_TRUE(s.switcher.IsOn(Slot::At(1)));
}

TEST(BlinkSwitchTest, ASlotChangeShowsAndAppliesThatSlotsChoice) {
    SwitchScene s;
    s.toggle.SetIsOn(false);  // slot 0 off

    s.SelectSlot(1);
    EXPECT_TRUE(s.toggle.isOn());
    EXPECT_TRUE(s.BlinkEnabled(1));
    EXPECT_FALSE(s.BlinkEnabled(0)) << "slot 0 keeps its choice";

    s.SelectSlot(0);
    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_FALSE(s.BlinkEnabled(0));
    EXPECT_TRUE(s.BlinkEnabled(1));
}

// A new avatar blinks as it is attached; the slot's remembered "off" reaches it as it is registered in
// the current slot, or when its slot is next chosen, even though the toggle already showed "off" and so
// did not change.
TEST(BlinkSwitchTest, ARememberedOffReachesANewAvatarOfTheSlot) {
    SwitchScene s;
    s.toggle.SetIsOn(false);
    s.blinking.scene.Destroy(*s.avatars[Slot::At(0)].root);
    const BlinkingAvatar& replacement = s.Attach(0);
    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_FALSE(replacement.blink->enabled());

    s.SelectSlot(1);
    s.toggle.SetIsOn(false);
    s.SelectSlot(0);
    const BlinkingAvatar& second = s.Attach(1);
    EXPECT_TRUE(second.blink->enabled()) << "slot 1 is not current";
    s.SelectSlot(1);
    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_FALSE(second.blink->enabled());
}

TEST(BlinkSwitchOffTest, TurnsOffTheCurrentSlotOnlyWhileTheToggleIsOn) {
    SwitchScene s;
    s.SelectSlot(1);
    s.switcher.SwitchOff();

    EXPECT_FALSE(s.toggle.isOn());
    EXPECT_FALSE(s.BlinkEnabled(1));
    EXPECT_FALSE(s.switcher.IsOn(Slot::At(1)));
    EXPECT_TRUE(s.BlinkEnabled(0)) << "the other slots keep blinking";
    EXPECT_TRUE(s.switcher.IsOn(Slot::At(0)));
    EXPECT_GE(BlinkStarts(s.blinking.RecordEyeClose(s.avatars[Slot::At(0)], 8.0)).size(), 2u);

    // With the toggle off, switching off leaves everything as it is.
    s.avatars[Slot::At(1)].blink->SetEnabled(true);
    s.switcher.SwitchOff();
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
        if (c.deleteAvatar) s.blinking.scene.Destroy(*s.avatars[Slot::At(1)].root);
        s.SelectSlot(slot);
        const std::vector<bool> remembered = s.Remembered();

        s.toggle.SetIsOn(false);
        s.toggle.SetIsOn(true);
        EXPECT_EQ(s.Remembered(), remembered);
        EXPECT_TRUE(s.BlinkEnabled(0));

        s.switcher.SwitchOff();
        EXPECT_FALSE(s.toggle.isOn());
        EXPECT_FALSE(s.switcher.IsOn(Slot::At(slot)));
        EXPECT_TRUE(s.BlinkEnabled(0));
        EXPECT_TRUE(s.switcher.IsOn(Slot::At(0)));
    }
}

}  // namespace
}  // namespace kelvaro
