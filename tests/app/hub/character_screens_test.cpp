// The Hub's character screens against the stand-in service on real sockets: the lists in pages with
// "see more" and tabs that replace them, pictures arriving through the cache, the detail with its
// conditions of use in both languages and the agreement gating the use button, the own model's short
// road, the download into a slot (or the message when there is none), a failed download, the property
// sheet, and a Hub without a credential.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/hub/hub_routes.h"
#include "app/hub/license_lines.h"
#include "app/panels/login_panel.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/canvas.h"
#include "tests/platform/hubclient/hub_test_service.h"

namespace kelvaro {
namespace {

using testing::HubTestService;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kOwnModelId = "9007199254740993";  // staff pick 0, the signed-in account's

class CharacterScreensTest : public ::testing::Test {
protected:
    HubRoutes& Build(hub::HubClientOptions options, hub::HubLocale locale = hub::HubLocale::English) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        views = BuildHubPanels(scene, canvas);
        if (!options.dataFolder.empty()) {
            EXPECT_TRUE(settings.Open(options.dataFolder / kSettingsFileName));
        }
        HubSetup setup;
        setup.client = std::move(options);
        setup.settings = &settings;
        setup.jobs = &jobs;
        setup.makeRoom = [this] { return room; };
        setup.handOver = [this](const std::string& id, const vrm::LoadedAvatar& avatar) {
            handedOver.push_back(id);
            avatarRoot = avatar.root();
        };
        HubRoutes& built = scene.CreateObject("HubRoutes").AddComponent<HubRoutes>(views, std::move(setup));
        built.LocalizeChanged(locale);
        scene.RunFrame(kFrame);
        return built;
    }

    // Frames until the Hub has nothing left to do, at most twenty seconds.
    void Settle(const HubRoutes& routes) {
        for (int i = 0; i < 2000 && !routes.IsIdle(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            scene.RunFrame(kFrame);
        }
        scene.RunFrame(kFrame);
    }

    HubRoutes& SignedInOn(CharacterListTab tab, hub::HubLocale locale = hub::HubLocale::English) {
        service.UseBrowser("follow");
        HubRoutes& routes = Build(service.ClientOptions(), locale);
        EXPECT_NE(routes.apiController(), nullptr) << routes.startError();
        routes.ShowCharacterModels();
        Settle(routes);
        routes.ChangeTab(tab);
        Settle(routes);
        return routes;
    }

    std::size_t EntryCount() const { return views.characterList.thumbnails->childCount(); }
    std::vector<std::string> ShownIds(const HubRoutes& routes) const {
        std::vector<std::string> ids;
        for (const auto& model : routes.listController()->model().characterModels) ids.push_back(model.id);
        return ids;
    }
    static bool Shown(const Ref<GameObject>& object) { return object->activeSelf(); }
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component->gameObject().activeSelf();
    }
    const hub::CharacterModel& Model(const HubRoutes& routes, std::size_t index) const {
        return routes.listController()->model().characterModels.at(index);
    }

    HubTestService service;
    JobPool jobs;
    SettingsStore settings;
    Scene scene;
    HubRootView views;
    bool room = true;
    std::vector<std::string> handedOver;
    GameObject* avatarRoot = nullptr;
};

TEST_F(CharacterScreensTest, StaffPicksGrowByTenWithSeeMoreAndATabReplacesTheList) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup);
    const CharacterListView& list = views.characterList;
    ASSERT_TRUE(Shown(list.panel));
    EXPECT_EQ(EntryCount(), 10u);
    EXPECT_TRUE(Shown(list.seeMoreButton));
    EXPECT_EQ(list.seeMoreButton->label, "See more");
    EXPECT_TRUE(Shown(list.activeMarks[2]));
    EXPECT_FALSE(Shown(list.activeMarks[0]));
    routes.SeeMore();
    Settle(routes);
    routes.SeeMore();
    Settle(routes);
    EXPECT_EQ(EntryCount(), 30u);
    std::vector<std::string> expected;
    for (const std::size_t pick : service.service().Catalogue().staffPicks)
        expected.push_back(service.service().Catalogue().models[pick].id);
    EXPECT_EQ(ShownIds(routes), expected) << "in the order the service gave them";
    EXPECT_FALSE(Shown(list.seeMoreButton)) << "the last page";
    routes.SeeMore();  // on the last page: nothing
    Settle(routes);
    EXPECT_EQ(EntryCount(), 30u);

    // Every entry shows its portrait, and the account its icon; pictures come once.
    for (std::size_t i = 0; i < EntryCount(); ++i) {
        const auto pictures = list.thumbnails->child(i).GetComponentsInChildren<ui::RawImage>(true);
        ASSERT_EQ(pictures.size(), 1u);
        const ui::RawImage* picture = pictures[0];
        ASSERT_TRUE(picture->texture) << "entry " << i;
        EXPECT_EQ(picture->texture->width, 150);
    }
    ASSERT_TRUE(list.userIcon->texture);
    EXPECT_EQ(list.userIcon->texture->width, 170);
    EXPECT_EQ(service.service().Stats().imageRequests, 31) << "30 portraits and the icon, each fetched once";

    routes.ChangeTab(CharacterListTab::Like);
    Settle(routes);
    EXPECT_EQ(EntryCount(), 10u);
    routes.ChangeTab(CharacterListTab::Pickup);
    Settle(routes);
    EXPECT_EQ(EntryCount(), 10u) << "only the first ten staff picks, not the hearts followed by them";
    EXPECT_EQ(ShownIds(routes), std::vector<std::string>(expected.begin(), expected.begin() + 10));

    routes.ChangeTab(CharacterListTab::Yours);
    Settle(routes);
    EXPECT_EQ(EntryCount(), 3u);
    EXPECT_FALSE(Shown(list.seeMoreButton));
    routes.HideCharacterModels();
    EXPECT_FALSE(Shown(list.panel));
}

TEST_F(CharacterScreensTest, QuickTabSwitchesShowOnlyTheLastTab) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Yours);
    routes.ChangeTab(CharacterListTab::Like);
    routes.ChangeTab(CharacterListTab::Pickup);
    Settle(routes);
    EXPECT_EQ(routes.listController()->model().activeTab, CharacterListTab::Pickup);
    EXPECT_EQ(ShownIds(routes).front(), kOwnModelId);
    EXPECT_EQ(EntryCount(), 10u);
}

TEST_F(CharacterScreensTest, DetailShowsTheDecoratedConditionsAndTheAgreementGatesTheUseButton) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup, hub::HubLocale::Japanese);
    // Staff pick 5: another account's model with the "OK everywhere, credit needed" conditions.
    views.characterList.thumbnails->child(5).GetComponent<ui::Button>()->onClick.Invoke();
    const CharacterDetailView& detail = views.detail;
    ASSERT_TRUE(Shown(detail.panel));
    EXPECT_TRUE(Shown(views.overlay));
    EXPECT_EQ(detail.useConditionsHeading->text, "モデルデータの利用条件");
    const auto line = [&](hub::LicenseCondition c) {
        return detail.conditions[static_cast<std::size_t>(c)]->text;
    };
    EXPECT_EQ(line(hub::LicenseCondition::Credit), "クレジット表記：<b><color=#FF2B00>必要</color></b>");
    EXPECT_EQ(line(hub::LicenseCondition::AvatarUse), "アバターでの利用：<b><color=#B1CC29>OK</color></b>");
    EXPECT_EQ(line(hub::LicenseCondition::PersonalCommercial),
              "個人の商用利用：<b><color=#B1CC29>OK - ギフティング</color></b>");
    EXPECT_EQ(detail.acceptButton->label, "利用する");
    EXPECT_EQ(detail.cancelButton->label, "キャンセル");
    EXPECT_EQ(detail.agreementLabel->text, "利用条件に従って利用する");
    EXPECT_FALSE(detail.acceptButton->interactable);
    EXPECT_FALSE(detail.agreementToggle->isOn());
    EXPECT_EQ(detail.header.characterName->text, "Character 6");
    EXPECT_EQ(detail.header.publisherName->text, "Ren Fake");

    routes.CheckAccept(true);
    EXPECT_TRUE(detail.acceptButton->interactable);
    EXPECT_TRUE(detail.agreementToggle->isOn());
    routes.CheckAccept(false);
    EXPECT_FALSE(detail.acceptButton->interactable) << "unticking stops the use button again";
    routes.HideCharacterModel();
    EXPECT_FALSE(Shown(detail.panel));
    EXPECT_FALSE(Shown(views.overlay));
}

TEST(LicenseLines, EveryValueIsDecoratedInBothLanguages) {
    HubTranslator texts;
    const struct {
        hub::LicenseClass value;
        const char* english;
        const char* japanese;
    } cases[] = {
        {hub::LicenseClass::Ok, "<b><color=#B1CC29>YES</color></b>", "<b><color=#B1CC29>OK</color></b>"},
        {hub::LicenseClass::Ng, "<b><color=#ADADAD>NO</color></b>", "<b><color=#ADADAD>NG</color></b>"},
        {hub::LicenseClass::Need, "<b><color=#FF2B00>Necessary</color></b>",
         "<b><color=#FF2B00>必要</color></b>"},
        {hub::LicenseClass::NoNeed, "<b><color=#5C5C5C>Unnecessary</color></b>",
         "<b><color=#5C5C5C>不要</color></b>"},
        {hub::LicenseClass::Profit, "<b><color=#B1CC29>YES - For-profit use (donations)</color></b>",
         "<b><color=#B1CC29>OK - ギフティング</color></b>"},
        {hub::LicenseClass::NonProfit, "<b><color=#B1CC29>YES - Individual non-profit use</color></b>",
         "<b><color=#B1CC29>OK - 同人</color></b>"},
        {hub::LicenseClass::NotSet, "<b><color=#ADADAD>DEFAULT</color></b>",
         "<b><color=#ADADAD>未設定</color></b>"},
    };
    for (const auto& c : cases) {
        texts.ChangeTo(hub::HubLocale::English);
        EXPECT_EQ(DecoratedLicenseValue(c.value, texts), c.english);
        texts.ChangeTo(hub::HubLocale::Japanese);
        EXPECT_EQ(DecoratedLicenseValue(c.value, texts), c.japanese);
    }
    texts.ChangeTo(hub::HubLocale::English);
    EXPECT_EQ(LicenseLine(std::nullopt, hub::LicenseCondition::Redistribution, texts),
              "Redistribution：<b><color=#ADADAD>DEFAULT</color></b>")
        << "a model without conditions shows them as not set";
}

TEST_F(CharacterScreensTest, UsingAModelDownloadsItIntoASlotAndClosesTheScreens) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup);
    const hub::CharacterModel picked = Model(routes, 4);
    routes.ShowCharacterModel(picked);
    routes.CheckAccept(true);
    routes.UseCharacterModel();
    EXPECT_FALSE(Shown(views.detail.panel));
    EXPECT_TRUE(Shown(views.download.panel));
    EXPECT_TRUE(Shown(views.overlay)) << "behind the download sheet";
    EXPECT_FALSE(Shown(views.download.buttonGroup));
    EXPECT_EQ(views.download.header.characterName->text, picked.characterName);
    Settle(routes);
    ASSERT_EQ(handedOver, std::vector<std::string>{picked.id});
    ASSERT_NE(avatarRoot, nullptr);
    EXPECT_FALSE(Shown(views.download.panel));
    EXPECT_FALSE(Shown(views.characterList.panel));
    EXPECT_FALSE(Shown(views.overlay));

    // Its property sheet was fetched meanwhile; the list offers it, and its terms again.
    routes.ShowCharacterModels();
    Settle(routes);
    EXPECT_TRUE(Shown(views.characterList.loadedPropertyButton));
    EXPECT_TRUE(Shown(views.characterList.loadedLicenseButton));
    routes.ShowCharacterModelProperty();
    const CharacterPropertyView& property = views.property;
    ASSERT_TRUE(Shown(property.panel));
    EXPECT_EQ(property.heading->text, "Model Property");
    EXPECT_EQ(property.lines[0]->text, "Model Id：" + picked.id);
    EXPECT_EQ(property.lines[3]->text, "Triangle Count：12000");
    EXPECT_EQ(property.lines[4]->text, "Mesh Count：3");
    EXPECT_EQ(property.lines[5]->text, "SubMesh Count：9");
    EXPECT_EQ(property.lines[6]->text, "Morph Count：52");
    EXPECT_EQ(property.lines[7]->text, "Texture Count：4");
    EXPECT_EQ(property.lines[8]->text, "Joint Count：64");
    EXPECT_EQ(property.lines[9]->text, "Material Count：3");
    ASSERT_EQ(property.materials->childCount(), 3u);
    EXPECT_EQ(property.materials->child(1).child(0).GetComponent<ui::Text>()->text,
              "<b><color=#B1CC29>Face</color></b>\n\t KHR_materials_unlit：{}\n");
    EXPECT_EQ(property.materials->child(2).child(0).GetComponent<ui::Text>()->text,
              "<b><color=#B1CC29>Hair</color></b>");
    routes.HideCharacterModelProperty();
    EXPECT_FALSE(Shown(property.panel));

    routes.ShowLoadedCharacterModel();
    EXPECT_TRUE(Shown(views.detail.panel));
    EXPECT_FALSE(Shown(views.detail.acceptButton)) << "the terms again, without the agreement";
    EXPECT_FALSE(Shown(views.detail.agreement));
    EXPECT_TRUE(Shown(views.detail.cancelButton));
}

TEST_F(CharacterScreensTest, OwnModelSkipsTheTermsAndReachesLoadingNow) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup, hub::HubLocale::Japanese);
    ASSERT_EQ(Model(routes, 0).id, kOwnModelId);
    routes.ShowCharacterModel(Model(routes, 0));
    EXPECT_FALSE(Shown(views.detail.panel)) << "no licence sheet for the user's own model";
    ASSERT_TRUE(Shown(views.download.panel));
    EXPECT_TRUE(Shown(views.download.buttonGroup));
    EXPECT_EQ(views.download.acceptButton->label, "利用する");
    EXPECT_FALSE(Shown(views.download.progress));
    routes.UseCharacterModel();
    EXPECT_TRUE(Shown(views.download.progress));
    EXPECT_FALSE(Shown(views.download.buttonGroup));
    // The download ends: "Loading now" shows for a frame before the avatar is built.
    for (int i = 0; i < 2000 && !Shown(views.download.loadingMessage); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.RunFrame(kFrame);
    }
    ASSERT_TRUE(Shown(views.download.loadingMessage));
    EXPECT_EQ(views.download.loadingMessage->text, "読込中");
    EXPECT_FALSE(Shown(views.download.progress));
    EXPECT_TRUE(handedOver.empty());
    Settle(routes);
    EXPECT_EQ(handedOver, std::vector<std::string>{kOwnModelId});
}

TEST_F(CharacterScreensTest, WithEverySlotFilledNothingIsBuiltAndTheErrorLineSaysSo) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup);
    room = false;
    routes.ShowCharacterModel(Model(routes, 4));
    routes.CheckAccept(true);
    routes.UseCharacterModel();
    Settle(routes);
    EXPECT_TRUE(handedOver.empty());
    EXPECT_FALSE(Shown(views.download.panel));
    ASSERT_TRUE(Shown(views.apiErrorLine));
    EXPECT_EQ(views.apiErrorMessage->text,
              "All five slots hold an avatar. Delete one, then use the model again: it stays downloaded.");
    // Kept in the cache: once there is room, using it again downloads nothing more.
    const int files = service.service().Stats().fileRequests;
    room = true;
    routes.ShowCharacterModel(Model(routes, 4));
    routes.CheckAccept(true);
    routes.UseCharacterModel();
    Settle(routes);
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(service.service().Stats().fileRequests, files);
}

TEST_F(CharacterScreensTest, FailedDownloadClosesTheSheetAndShowsWhy) {
    HubRoutes& routes = SignedInOn(CharacterListTab::Pickup);
    service.service().InjectFault(fakehub::Fault::TruncatedDownload);
    routes.ShowCharacterModel(Model(routes, 4));
    routes.CheckAccept(true);
    routes.UseCharacterModel();
    Settle(routes);
    EXPECT_TRUE(handedOver.empty());
    EXPECT_FALSE(Shown(views.download.panel));
    EXPECT_FALSE(Shown(views.overlay));
    EXPECT_TRUE(Shown(views.characterList.panel)) << "the list stays open";
    ASSERT_TRUE(Shown(views.apiErrorLine));
    EXPECT_FALSE(views.apiErrorMessage->text.empty());
}

TEST_F(CharacterScreensTest, WithoutACredentialEveryControlAnswersWithTheErrorLine) {
    HubRoutes& routes = Build({});
    ASSERT_EQ(routes.apiController(), nullptr);
    using Action = void (HubRoutes::*)();
    for (const Action action :
         {&HubRoutes::ShowCharacterModels, &HubRoutes::SeeMore, &HubRoutes::UseCharacterModel,
          &HubRoutes::ShowCharacterModelProperty, &HubRoutes::Login, &HubRoutes::Logout}) {
        routes.CloseLoginPanel();
        ASSERT_FALSE(Shown(views.apiErrorLine));
        (routes.*action)();
        EXPECT_TRUE(Shown(views.apiErrorLine));
        EXPECT_EQ(views.apiErrorMessage->text,
                  "You have to place the credential.json.bytes in the Resources folder");
    }
    EXPECT_FALSE(Shown(views.characterList.panel));
}

TEST(HubImageCache, TheHundredAndFirstPictureTrimsToNinetyAndAddsItself) {
    HubImageCache cache;
    const auto url = [](int i) { return "http://pictures.test/" + std::to_string(i) + ".png"; };
    for (int i = 0; i < 100; ++i) cache.Save(url(i), std::make_shared<render::Texture>());
    EXPECT_EQ(cache.size(), 100u);
    ASSERT_TRUE(cache.Load(url(0))) << "a load refreshes the oldest entry";
    cache.Save(url(100), std::make_shared<render::Texture>());
    EXPECT_EQ(cache.size(), 91u);
    EXPECT_TRUE(cache.Contains(url(0)));
    EXPECT_TRUE(cache.Contains(url(100)));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(cache.Contains(url(i))) << i;
    EXPECT_TRUE(cache.Contains(url(11)));
    EXPECT_EQ(cache.Load(url(5)), nullptr);
    // Saving an address again replaces its picture without growing the cache.
    const auto replacement = std::make_shared<render::Texture>();
    cache.Save(url(50), replacement);
    EXPECT_EQ(cache.size(), 91u);
    EXPECT_EQ(cache.Load(url(50)), replacement);
}

}  // namespace
}  // namespace kelvaro
