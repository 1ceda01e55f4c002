// The Hub button ("HubButton", "Hub", between the placement and face buttons; made before the panels that
// may cover it) and the VRoid Hub sign-in panel ("LoginView"): a card in the middle of the screen with the
// account's name ("LoginAccountInfo"), the labelled code field ("LoginCodeField", its input
// "LoginCodeInput"), the buttons "LoginConnectButton", "LoginButton", "LogoutButton" and
// "LoginCloseButton", and the two failure messages ("ConnectionFailureMessage", "LoginFailureMessage"); the
// Hub screens' error line ("ApiErrorMessage", near the bottom of the screen, letting touches through) is
// drawn over it; the character screens (hub_panels.h) lie beneath both. Texts are set by the renderers; the
// panel and the error line start hidden, and in the panel only the connect button shows until the first
// rendering. Nothing is wired here.
#pragma once

#include "app/hub/hub_views.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"

namespace kelvaro {

ui::Button& BuildHubButton(Scene& scene, GameObject& canvas, float top);
// Made last, so that the Hub screens lie over everything else.
HubRootView BuildHubPanels(Scene& scene, GameObject& canvas);

}  // namespace kelvaro
