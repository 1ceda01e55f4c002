#include "app/hub/hub_routes.h"

#include "platform/engine/log.h"

namespace kelvaro {

HubRoutes::HubRoutes(HubRootView views, hub::HubClientOptions options)
    : views_(std::move(views)), options_(std::move(options)) {}

void HubRoutes::Start() {
    if (options_.configFolder.empty() || options_.dataFolder.empty()) {
        startError_ = std::string(hub::kMissingCredentialMessage);
    } else if (auto opened = settings_.Open(options_.dataFolder / kSettingsFileName); !opened) {
        startError_ = opened.error().message;
    } else if (auto client = hub::HubClient::Open(options_, settings_); !client) {
        startError_ = client.error().message;
    } else {
        api_ = std::make_unique<ApiController>(std::move(client).value(), worker_);
        return;
    }
    LogError("VRoid Hub: " + startError_);
}

void HubRoutes::Update() {
    worker_.DeliverFinished();
}

void HubRoutes::OnDestroy() {
    if (api_) api_->Close();
}

HubResponse HubRoutes::Respond() {
    return [this](const HubRenderer& renderer) { Rendering(renderer); };
}

void HubRoutes::Rendering(const HubRenderer& renderer) {
    renderer.Rendering(views_, texts_);
}

void HubRoutes::ShowLoginPanel() {
    if (api_) {
        api_->OpenLogin(Respond());
        return;
    }
    // No controller: the panel shows why, with none of its controls.
    SignInModel unusable;
    unusable.active = true;
    unusable.state = AuthorizationState::RequestFailed;
    Rendering(LoginRenderer(unusable));
    if (views_.login.loginConnectButton) views_.login.loginConnectButton->gameObject().SetActive(false);
    if (views_.login.loginFailureMessage) views_.login.loginFailureMessage->gameObject().SetActive(false);
    Rendering(ApiErrorRenderer(startError_));
}

void HubRoutes::CloseLoginPanel() {
    if (api_) {
        api_->CloseLogin(Respond());
    } else {
        Rendering(LoginRenderer(SignInModel{}));  // hides the panel and the error line
    }
}

void HubRoutes::Login() {
    if (api_) api_->Login(Respond());
}

void HubRoutes::Logout() {
    if (api_) api_->Logout(Respond());
}

void HubRoutes::SendAuthorizeCode() {
    if (api_ && views_.login.codeInput) api_->SendAuthorizationCode(views_.login.codeInput->text());
}

void HubRoutes::LocalizeChanged(hub::HubLocale locale) {
    texts_.ChangeTo(locale);
}

}  // namespace kelvaro
