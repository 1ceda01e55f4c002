// The Hub as a user meets it in the whole application (kelvaro-render's scenario steps, the stand-in
// Hub on real sockets): sign in, staff picks, "see more" twice, open a model, agree, use — and the avatar
// stands in a slot; where a downloaded avatar goes when the current slot is filled.
#include "tools/hub-tour/hub_tour.h"

#include <gtest/gtest.h>

#include "app/shell/humanoid_animator.h"
#include "app/slots/arrival_slot.h"
#include "tests/app/scene/scene_assets.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

using hubtour::HubTour;

int ChildrenNamed(const GameObject& parent, const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < parent.childCount(); ++i) count += parent.child(i).name() == name ? 1 : 0;
    return count;
}

TEST(HubTour, SignInStaffPicksSeeMoreTwiceOpenAgreeUseAndTheAvatarStandsInASlot) {
    const SceneAssets assets;
    const TempFolder work;
    auto started = HubTour::Start({assets.folder(), work.path(), false});
    ASSERT_TRUE(started) << started.error().message;
    HubTour& tour = *started.value();
    Scene& scene = tour.runtime().scene();
    const MainScene& main = tour.runtime().mainScene();

    auto ran = tour.Run(R"([{"do": "click", "control": "HubButton"},
                            {"do": "click", "control": "CharacterModelsTabPickup"},
                            {"do": "click", "control": "SeeMoreButton"},
                            {"do": "click", "control": "SeeMoreButton"}])");
    ASSERT_TRUE(ran) << ran.error().message;
    const GameObject* entries = scene.Find("CharacterModelThumbnailsContent");
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->childCount(), 30u);
    EXPECT_NE(scene.Find("CharacterModelThumbnail29"), nullptr);
    for (const ui::RawImage* picture : entries->GetComponentsInChildren<ui::RawImage>(true))
        EXPECT_TRUE(picture->texture) << picture->gameObject().name() << " has its portrait";

    // Slot 0 holds the built-in avatar and is current: the download goes into the first empty slot.
    ASSERT_TRUE(main.slots->IsFilled(Slot::At(0)));
    ran = tour.Run(R"([{"do": "click", "control": "CharacterModelThumbnail5"},
                       {"do": "setToggle", "control": "AcceptLicenseToggle", "on": true},
                       {"do": "click", "control": "ModelUseButton"},
                       {"do": "wait", "frames": 10}])");
    ASSERT_TRUE(ran) << ran.error().message;
    const GameObject* avatar = scene.Find("VRoid1");
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(FindHumanoidAnimator(*avatar), nullptr);
    EXPECT_EQ(avatar->parent(), main.modelContainer.Get());
    EXPECT_TRUE(main.slots->IsFilled(Slot::At(1)));
    EXPECT_EQ(main.slots->current(), Slot::At(1));
    EXPECT_EQ(ChildrenNamed(*main.modelContainer, "VRoid0"), 1) << "never two avatars in one slot";
    const SlotRecord& record = main.handOff->record(Slot::At(1));
    EXPECT_EQ(record.characterName, "Character 6");
    EXPECT_EQ(record.publisherName, "Ren Fake");
    ASSERT_TRUE(record.portrait) << "the Hub portrait is the slot's picture";
    EXPECT_EQ(record.portrait->width, 150);
    // Find sees shown objects only: the list and the download sheet have closed.
    EXPECT_EQ(scene.Find("CharacterModelsView"), nullptr);
    EXPECT_EQ(scene.Find("CharacterModelDownloadView"), nullptr);
}

TEST(ArrivalSlot, TheCurrentSlotWhenEmptyElseTheFirstEmptyElseNone) {
    Scene scene;
    ModelSlots& slots = scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>();
    slots.Select(Slot::At(2));
    EXPECT_EQ(ArrivalSlot(slots), Slot::At(2));
    slots.MarkFilled(Slot::At(2));
    slots.MarkFilled(Slot::At(0));
    EXPECT_EQ(ArrivalSlot(slots), Slot::At(1));
    for (const Slot slot : Slot::All()) slots.MarkFilled(slot);
    EXPECT_EQ(ArrivalSlot(slots), std::nullopt);
}

}  // namespace
}  // namespace kelvaro::testing
