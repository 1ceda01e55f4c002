#include "app/scene/hub_wiring.h"

#include "app/hub/hub_routes.h"
#include "app/panels/login_panel.h"
#include "app/slots/arrival_slot.h"
#include "app/ui/translations.h"

namespace kelvaro {

void WireHub(Scene& scene, GameObject& canvas, const HubWiring& wiring) {
    const HubRootView panels = BuildHubPanels(scene, canvas);
    HubSetup setup;
    setup.client = wiring.client;
    setup.settings = wiring.settings;
    setup.jobs = &wiring.jobs;
    setup.answerWithinFrame = wiring.answerWithinFrame;
    const Ref<ModelSlots> slots = wiring.slots;
    setup.makeRoom = [slots] {
        const std::optional<Slot> slot = ArrivalSlot(*slots);
        if (!slot) return false;
        if (*slot != slots->current()) slots->Select(*slot);
        return true;
    };
    const Ref<AvatarHandOff> handOff = wiring.handOff;
    const Ref<vrm::FastSpringBoneSystem> springs = wiring.springs;
    setup.handOver = [handOff, springs](const std::string& modelId, const vrm::LoadedAvatar& avatar) {
        GameObject* root = avatar.root();
        if (root == nullptr || !handOff) return;
        if (springs) avatar.ReplaceSpringBonesWithFastSystem(*springs);
        avatar.EnableUpdateWhenOffscreen();
        avatar.ShowMeshes();
        handOff->SetSource(AvatarSource::HubDownload);
        handOff->OnModelLoaded(modelId, *root);
    };

    // The download sheet's portrait and names become the slot's picture and record.
    const CharacterHeader& shown = panels.download.header;
    wiring.handOff.SetHubScreens({shown.portrait, shown.characterName, shown.publisherName});
    auto& routes = scene.CreateObject("HubRoutes").AddComponent<HubRoutes>(panels, std::move(setup));
    // The screens speak the device's language.
    routes.gameObject().AddComponent<HubLanguage>([screens = Ref<HubRoutes>(routes)](bool japanese) {
        screens->LocalizeChanged(japanese ? hub::HubLocale::Japanese : hub::HubLocale::English);
    });
    const Ref<HubRoutes> hub = routes;
    const auto on = [&hub](const Ref<ui::Button>& button, auto action) {
        button->onClick.AddPersistentListener([hub, action] { (hub.Get()->*action)(); }, hub.Get());
    };
    wiring.hubButton.onClick.AddPersistentListener([hub] { hub->ShowCharacterModels(); }, hub.Get());
    const LoginView& login = panels.login;
    on(login.loginConnectButton, &HubRoutes::Login);
    on(login.loginButton, &HubRoutes::SendAuthorizeCode);
    on(login.logoutButton, &HubRoutes::Logout);
    on(login.closeButton, &HubRoutes::CloseLoginPanel);

    const CharacterListView& list = panels.characterList;
    for (std::size_t i = 0; i < kCharacterListTabCount; ++i) {
        const auto tab = static_cast<CharacterListTab>(i);
        list.tabs[i]->onClick.AddPersistentListener([hub, tab] { hub->ChangeTab(tab); }, hub.Get());
    }
    on(list.seeMoreButton, &HubRoutes::SeeMore);
    on(list.loadedLicenseButton, &HubRoutes::ShowLoadedCharacterModel);
    on(list.loadedPropertyButton, &HubRoutes::ShowCharacterModelProperty);
    on(list.logoutButton, &HubRoutes::Logout);
    on(list.closeButton, &HubRoutes::HideCharacterModels);

    panels.detail.agreementToggle->onValueChanged.AddPersistentListener(
        [hub](bool accepted) { hub->CheckAccept(accepted); }, hub.Get());
    on(panels.detail.acceptButton, &HubRoutes::UseCharacterModel);
    on(panels.detail.cancelButton, &HubRoutes::HideCharacterModel);
    // The own model's sheet: the detail's record is that model, so "use" downloads it the same way.
    on(panels.download.acceptButton, &HubRoutes::UseCharacterModel);
    on(panels.download.cancelButton, &HubRoutes::HideDownloadModel);
    on(panels.property.closeButton, &HubRoutes::HideCharacterModelProperty);
}

}  // namespace kelvaro
