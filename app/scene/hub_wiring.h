// The Hub screens in the main scene: their panels (made last, so they lie over everything else), the
// router "HubRoutes" on the application's settings store and job pool, and the wiring of their controls
// (the web build has no Hub and hides its button instead: hub_wiring_web.cpp):
//   HubButton                       opens the character list (a login check first: signed out, the
//                                   sign-in panel opens, and the list follows the sign-in);
//   CharacterModelsTabYours/Like/Pickup   show that tab's first page; SeeMoreButton appends the next;
//   CharacterModelThumbnailN        opens the model's detail (bound by the list's renderer);
//   AcceptLicenseToggle             ticks the agreement; ModelUseButton downloads; ModelUseCancelButton
//                                   closes the sheet;
//   DownloadUseButton / DownloadCancelButton   the same for the user's own model;
//   LoadedModelLicenseButton / LoadedModelPropertyButton   the last downloaded model's terms and
//                                   property sheet; PropertyCloseButton closes the latter;
//   CharacterModelsLogoutButton / CharacterModelsCloseButton   sign out / close the list;
//   the sign-in panel's connect, typed-code login, logout and close.
// A downloaded avatar goes into the slot current when it arrives if that is empty, else into the first
// empty one (which becomes current); with all five filled the error line says so. It then takes the
// shell's hand-off like any avatar; the download sheet's portrait becomes the slot button's picture and,
// with the names, the slot's record.
#pragma once

#include "app/shell/avatar_hand_off.h"
#include "app/slots/model_slots.h"
#include "platform/engine/game_object.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/hubclient/hub_client.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/button.h"
#include "platform/vrm/fast_spring_bone_system.h"

namespace kelvaro {

struct HubWiring {
    ui::Button& hubButton;
    ModelSlots& slots;
    AvatarHandOff& handOff;
    vrm::FastSpringBoneSystem& springs;
    JobPool& jobs;
    SettingsStore* settings;  // the application's store; none leaves the Hub unusable
    const hub::HubClientOptions& client;
    bool answerWithinFrame;
};

void WireHub(Scene& scene, GameObject& canvas, const HubWiring& wiring);

}  // namespace kelvaro
