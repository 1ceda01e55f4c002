#include "app/hub/api_controller.h"

#include "platform/engine/log.h"

namespace kelvaro {

ApiController::ApiController(std::unique_ptr<hub::HubClient> client, HubWorker& worker)
    : client_(std::move(client)),
      worker_(worker),
      isManual_(client_->Credential().UsesTypedCode()),
      hasStoredAccount_(client_->HasStoredAccount()) {
    model_.state = hasStoredAccount_ && !client_->AccessTokenExpired() ? AuthorizationState::Authorized
                                                                       : AuthorizationState::NotAuthorized;
}

ApiController::~ApiController() {
    Close();
}

void ApiController::Close() {
    typedCode_->Close();
}

std::optional<std::string> ApiController::GetLoggedInUserId() const {
    if (!model_.currentUser) return std::nullopt;
    return model_.currentUser->id;
}

void ApiController::OpenLogin(const HubResponse& onResponse) {
    model_.active = true;
    onResponse(LoginRenderer(model_));
}

void ApiController::CloseLogin(const HubResponse& onResponse) {
    model_.active = false;
    onResponse(LoginRenderer(model_));
}

void ApiController::Login(const HubResponse& onResponse) {
    if (IsAuthorized()) {
        onResponse(LoginRenderer(model_));
        return;
    }
    LoginToVroidHub(onResponse, [](const hub::HubUser&) { LogDebug("User LoggedIn Success."); });
}

void ApiController::Logout(const HubResponse& onResponse) {
    if (IsAuthorized()) {
        hasStoredAccount_ = false;
        model_.ClearUserInfo();
        // The revocation at the service runs on the worker; the panel does not wait for it.
        Request<bool>(
            [](hub::HubClient& client) -> hub::HubResult<bool> {
                KELVARO_TRY_VOID(client.SignOut());
                return true;
            },
            {}, [](const hub::HubError& error) { LogWarning(error.message); });
    }
    onResponse(LoginRenderer(model_));
}

void ApiController::GetAccountInfo(AccountCallback onAccount,
                                   std::function<void(const hub::HubError&)> onFailed) {
    if (model_.currentUser) {
        onAccount(*model_.currentUser);
        return;
    }
    Request<hub::HubUser>([](hub::HubClient& client) { return client.api().Account(); }, std::move(onAccount),
                          std::move(onFailed));
}

void ApiController::FetchAccountAfterSignIn(const HubResponse& onResponse, AccountCallback onLoggedIn) {
    GetAccountInfo(
        [this, onLoggedIn = std::move(onLoggedIn)](const hub::HubUser& account) {
            model_.currentUser = account;
            model_.active = false;
            if (onLoggedIn) onLoggedIn(account);
        },
        [this, onResponse](const hub::HubError& error) {
            model_.apiError = error.message;
            onResponse(ApiErrorRenderer(error.message));
        });
}

void ApiController::LoginToVroidHub(const HubResponse& onResponse, AccountCallback onLoggedIn) {
    if (IsAuthorized()) {
        FetchAccountAfterSignIn(onResponse, std::move(onLoggedIn));
        return;
    }
    if (signingIn_) {
        onResponse(LoginRenderer(model_));
        return;
    }
    signingIn_ = true;
    if (isManual_ || !hasStoredAccount_) {
        model_.active = true;
        model_.state = AuthorizationState::AuthorizationCodeRequested;
        onResponse(LoginRenderer(model_));
    }
    hub::SignInSteps steps;
    steps.typedCode = isManual_;
    steps.askCode = [mailbox = typedCode_] { return mailbox->Wait(); };
    steps.cancelled = [mailbox = typedCode_] { return mailbox->IsClosed(); };
    Request<bool>(
        [steps](hub::HubClient& client) -> hub::HubResult<bool> {
            KELVARO_TRY_VOID(client.SignIn(steps));
            return true;
        },
        [this, onResponse, onLoggedIn = std::move(onLoggedIn)](bool) {
            signingIn_ = false;
            hasStoredAccount_ = true;
            model_.active = false;
            model_.state = AuthorizationState::Authorized;
            onResponse(LoginRenderer(model_));
            FetchAccountAfterSignIn(onResponse, onLoggedIn);
        },
        [this, onResponse](const hub::HubError& error) {
            signingIn_ = false;
            LogWarning("VRoid Hub sign-in failed: " + error.message);
            model_.state = AuthorizationState::ConnectionFailed;
            onResponse(LoginRenderer(model_));
        });
}

void ApiController::CheckLogin(const HubResponse& onResponse, AccountCallback onLoggedIn) {
    if (!IsAuthorized()) OpenLogin(onResponse);
    LoginToVroidHub(onResponse, std::move(onLoggedIn));
}

void ApiController::SendAuthorizationCode(const std::string& code) {
    if (isManual_) typedCode_->Post(code);
}

}  // namespace kelvaro
