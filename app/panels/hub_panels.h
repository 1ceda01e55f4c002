// The Hub's character screens, built in code (login_panel.h builds the sign-in panel and the error line
// over them):
//   "CharacterModelsView"  the list: the account's icon ("CharacterModelsUserIcon"), the close button
//                          "CharacterModelsCloseButton", the tabs "CharacterModelsTabYours", "…TabLike",
//                          "…TabPickup" (each with its mark "…Active"), the scroll list of entries
//                          "CharacterModelThumbnailN" (its picture "CharacterModelThumbnailNImage"),
//                          "SeeMoreButton", "LoadedModelLicenseButton", "LoadedModelPropertyButton" and
//                          "CharacterModelsLogoutButton";
//   "HubOverlay"           a screen-wide blocker behind the sheets;
//   "CharacterModelDetailView"  portrait, names, "ModelUseConditions" and the eight condition lines
//                          ("LicenseLineN"), the agreement box "AcceptLicenseToggle" with its label,
//                          "ModelUseButton" and "ModelUseCancelButton";
//   "CharacterModelDownloadView"  portrait, names, "DownloadProgress", "DownloadLoadingMessage", and the
//                          button group with "DownloadUseButton" and "DownloadCancelButton";
//   "CharacterModelPropertyView"  "PropertyTitle", ten lines ("PropertyLineN"), the materials
//                          ("PropertyMaterialN") and "PropertyCloseButton".
// Everything starts hidden; texts are set by the renderers. Nothing is wired here.
#pragma once

#include "app/hub/hub_views.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace kelvaro {

// Fills the character screens' part of `root`.
void BuildCharacterScreens(Scene& scene, GameObject& canvas, HubRootView& root);

}  // namespace kelvaro
