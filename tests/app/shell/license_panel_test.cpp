// The licence panel and the licence buttons: a slot's record on the panel, the featured character's links
// for its exact name only, and the buttons of filled slots only.
#include "app/shell/license_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/license_buttons.h"
#include "platform/engine/scene.h"
#include "platform/render/texture.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

class LicensePanelTest : public ::testing::Test {
protected:
    LicensePanel& Make(const FeaturedCharacter& featured) {
        PerSlot<Ref<ui::RawImage>> pictures;
        for (const Slot slot : Slot::All()) {
            pictures[slot] = scene.CreateObject("SlotPicture" + std::to_string(slot.number()))
                                 .AddComponent<ui::RawImage>();
        }
        slotPicture = pictures[Slot::At(2)].Get();
        panelObject.SetActive(false);
        return scene.CreateObject("VRoidLicenseManager")
            .AddComponent<LicensePanel>(
                LicensePanel::Controls{panelObject, portrait, name, publisher, profile, homePage, pictures,
                                       "Unknown"},
                [this](Slot slot) -> const SlotRecord& { return records[slot]; }, featured);
    }

    LinkButton& Link(const char* objectName) {
        return scene.CreateObject(objectName)
            .AddComponent<LinkButton>(
                [this](const std::string& address) {
                    opened.push_back(address);
                    return true;
                },
                nullptr);
    }

    Scene scene;
    GameObject& panelObject = scene.CreateObject("LicensePanel");
    ui::RawImage& portrait = scene.CreateObject("LicensePortrait").AddComponent<ui::RawImage>();
    ui::Text& name = scene.CreateObject("LicenseCharacterName").AddComponent<ui::Text>();
    ui::Text& publisher = scene.CreateObject("LicensePublisherName").AddComponent<ui::Text>();
    std::vector<std::string> opened;
    LinkButton& profile = Link("LicenseProfileButton");
    LinkButton& homePage = Link("LicenseHomePageButton");
    ui::RawImage* slotPicture = nullptr;
    PerSlot<SlotRecord> records;
};

const FeaturedCharacter kFeatured{"Sakura Mochi", "https://example.org/@creator", "https://example.org/home"};

TEST_F(LicensePanelTest, OnlyTheExactFeaturedNameShowsTheCreatorsLinks) {
    LicensePanel& panel = Make(kFeatured);
    const struct {
        const char* name;
        bool featured;
    } cases[] = {
        {"Sakura Mochi", true},   {"sakura mochi", false},  {"SAKURA MOCHI", false}, {"Sakura  Mochi", false},
        {" Sakura Mochi", false}, {"Sakura Mochi ", false}, {"SakuraMochi", false},  {"", false},
    };
    for (const auto& c : cases) {
        records[Slot::At(1)] = {std::make_shared<render::Texture>(), c.name, "Creator"};
        panel.ShowSlot(Slot::At(1));
        EXPECT_TRUE(panelObject.activeSelf());
        EXPECT_EQ(profile.gameObject().activeSelf(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(homePage.gameObject().activeSelf(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(profile.address().has_value(), c.featured) << "'" << c.name << "'";
        EXPECT_EQ(homePage.address().has_value(), c.featured) << "'" << c.name << "'";
        profile.Press();
        homePage.Press();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{kFeatured.profileAddress, kFeatured.homePageAddress}))
        << "only the featured character's buttons open anything, each its own address";
}

TEST_F(LicensePanelTest, ShowsTheSlotsRecordAndFallsBackToTheSlotPicture) {
    LicensePanel& panel = Make(kFeatured);
    const auto hubPortrait = std::make_shared<render::Texture>();
    records[Slot::At(3)] = {hubPortrait, "<b>Rin</b>", "Studio K"};
    panel.ShowSlot(Slot::At(3));
    EXPECT_EQ(portrait.texture, hubPortrait);
    EXPECT_EQ(name.text, "<b>Rin</b>");
    EXPECT_EQ(publisher.text, "Studio K");

    // A file loaded before the Hub was used records nothing: its thumbnail stands in, and the names read
    // as unknown.
    const auto thumbnail = std::make_shared<render::Texture>();
    slotPicture->texture = thumbnail;
    panel.ShowSlot(Slot::At(2));
    EXPECT_EQ(portrait.texture, thumbnail);
    EXPECT_EQ(name.text, "Unknown");
    EXPECT_EQ(publisher.text, "Unknown");
    EXPECT_FALSE(profile.gameObject().activeSelf());
}

TEST(LicensePanel, NoFeaturedNameFeaturesNobodyAndTheSettingsNameIt) {
    testing::TempFolder folder;
    SettingsStore settings;
    ASSERT_TRUE(settings.Open(folder.path() / "settings.sqlite"));
    EXPECT_EQ(ReadFeaturedCharacter(settings).name, "");
    ASSERT_TRUE(settings.SetString(kFeaturedNameKey, kFeatured.name));
    ASSERT_TRUE(settings.SetString(kFeaturedProfileKey, kFeatured.profileAddress));
    ASSERT_TRUE(settings.SetString(kFeaturedHomePageKey, kFeatured.homePageAddress));
    const FeaturedCharacter read = ReadFeaturedCharacter(settings);
    EXPECT_EQ(read.name, kFeatured.name);
    EXPECT_EQ(read.profileAddress, kFeatured.profileAddress);
    EXPECT_EQ(read.homePageAddress, kFeatured.homePageAddress);
}

TEST(LicenseButtons, ShowFilledShowsOnlySlotsWithAnAvatarAndLeavesTheOthers) {
    Scene scene;
    PerSlot<Ref<GameObject>> objects;
    for (const Slot slot : Slot::All()) {
        objects[slot] = scene.CreateObject("LicenseButton" + std::to_string(slot.number()));
        objects[slot]->SetActive(false);
    }
    auto& buttons = scene.CreateObject("VRoidLicenseButtonChange").AddComponent<LicenseButtons>(objects);
    PerSlot<bool> filled{false};
    filled[Slot::At(0)] = filled[Slot::At(1)] = filled[Slot::At(3)] = true;
    auto holds = [&](Slot slot) { return filled[slot]; };
    buttons.ShowFilled(holds);
    for (const Slot slot : Slot::All()) EXPECT_EQ(objects[slot]->activeSelf(), filled[slot]) << slot.number();

    // Slot 1's avatar is deleted: its button goes, and does not come back.
    buttons.Hide(Slot::At(1));
    filled[Slot::At(1)] = false;
    buttons.HideAll();
    for (const Slot slot : Slot::All()) EXPECT_FALSE(objects[slot]->activeSelf()) << slot.number();
    buttons.ShowFilled(holds);
    EXPECT_FALSE(objects[Slot::At(1)]->activeSelf());
    EXPECT_TRUE(objects[Slot::At(3)]->activeSelf());
}

}  // namespace
}  // namespace kelvaro
