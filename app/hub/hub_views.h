// The Hub screens' views: passive interface objects that renderers write to. The root holds the error
// line and the sign-in panel; the character screens join it later. Built by the panels (login_panel.h).
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace kelvaro {

struct LoginView {
    Ref<GameObject> panel;
    Ref<GameObject> codeField;  // the labelled code input
    Ref<ui::Text> codeFieldLabel;
    Ref<ui::InputField> codeInput;
    Ref<GameObject> accountInfo;  // the account's name (and, with the image loader, its icon)
    Ref<ui::Text> accountName;
    Ref<ui::Button> loginButton;  // sends the typed code
    Ref<ui::Button> logoutButton;
    Ref<ui::Button> loginConnectButton;  // starts the sign-in
    Ref<ui::Button> closeButton;
    Ref<ui::Text> connectionFailureMessage;
    Ref<ui::Text> loginFailureMessage;
};

struct HubRootView {
    Ref<GameObject> apiErrorLine;  // shown and hidden as one
    Ref<ui::Text> apiErrorMessage;
    LoginView login;
};

}  // namespace kelvaro
