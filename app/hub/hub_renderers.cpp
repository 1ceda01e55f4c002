#include "app/hub/hub_renderers.h"

#include "platform/engine/log.h"

namespace kelvaro {
namespace hub_view {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Label(const Ref<ui::Button>& button, std::string_view text) {
    if (!button) return;
    button->label = std::string(text);
    button->Refresh();
}

void SetText(const Ref<ui::Text>& element, std::string_view text) {
    if (element) element->text = std::string(text);
}

}  // namespace hub_view

using namespace hub_view;

LoginRenderer::LoginRenderer(const SignInModel& model)
    : panelActive_(model.active),
      state_(model.state),
      currentUserName_(model.currentUser ? std::optional(model.currentUser->name) : std::nullopt) {}

void LoginRenderer::Rendering(const HubRootView& root, const HubRenderContext& context) const {
    const HubTranslator& texts = context.texts;
    const LoginView& view = root.login;
    Show(root.apiErrorLine, false);
    if (panelActive_) Show(view.panel, true);
    const bool authorized = state_ == AuthorizationState::Authorized;
    const bool codeRequested = state_ == AuthorizationState::AuthorizationCodeRequested;
    Show(view.logoutButton, authorized);
    Show(view.accountInfo, authorized && currentUserName_.has_value());
    if (authorized && currentUserName_) SetText(view.accountName, *currentUserName_);
    Show(view.loginConnectButton, !authorized && !codeRequested);
    Show(view.codeField, codeRequested);
    Show(view.loginButton, codeRequested);
    Show(view.connectionFailureMessage, state_ == AuthorizationState::ConnectionFailed);
    Show(view.loginFailureMessage, state_ == AuthorizationState::RequestFailed);
    if (authorized) {
        Label(view.logoutButton, texts.Get(hub_keys::kLogout));
    } else if (codeRequested) {
        SetText(view.codeFieldLabel, texts.Get(hub_keys::kAuthorizationCode));
        Label(view.loginButton, texts.Get(hub_keys::kLogin));
    } else {
        Label(view.loginConnectButton, texts.Get(hub_keys::kLoginConnect));
    }
    if (state_ == AuthorizationState::ConnectionFailed)
        SetText(view.connectionFailureMessage, texts.Get(hub_keys::kConnectionFailureMessage));
    if (state_ == AuthorizationState::RequestFailed)
        SetText(view.loginFailureMessage, texts.Get(hub_keys::kLoginFailureMessage));
    if (!panelActive_) Show(view.panel, false);
}

ApiErrorRenderer::ApiErrorRenderer(std::string message) : message_(std::move(message)) {}

void ApiErrorRenderer::Rendering(const HubRootView& root, const HubRenderContext&) const {
    SetText(root.apiErrorMessage, message_);
    Show(root.apiErrorLine, true);
    LogError("VRoid Hub: " + message_);
}

}  // namespace kelvaro
