// The application's one gateway to the VRoid Hub: it holds the client library, knows whether the user is
// signed in, signs in through the system browser (or with a code the user types, when the credential
// asks for one), fetches and keeps the signed-in account, signs out, and passes the screens' data
// requests on. Every library call runs on the Hub worker; answers arrive on the main thread.
//
// Signed in at start means a stored sign-in whose access token has not expired. A sign-in started
// without a stored sign-in, or with typed codes, first shows the panel asking for the code; the state then
// follows the library: Authorized on success (the panel closes and the account is fetched), or
// ConnectionFailed. The account is fetched once per sign-in and then served from memory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/hub/hub_renderers.h"
#include "app/hub/hub_worker.h"
#include "app/hub/sign_in_model.h"
#include "app/hub/typed_code_mailbox.h"
#include "platform/hubclient/hub_client.h"

namespace kelvaro {

using AccountCallback = std::function<void(const hub::HubUser&)>;

class ApiController {
public:
    ApiController(std::unique_ptr<hub::HubClient> client, HubWorker& worker);
    ~ApiController();

    const SignInModel& model() const { return model_; }
    bool IsAuthorized() const { return model_.IsAuthorized(); }
    std::optional<std::string> GetLoggedInUserId() const;

    void OpenLogin(const HubResponse& onResponse);
    void CloseLogin(const HubResponse& onResponse);
    void Login(const HubResponse& onResponse);
    void Logout(const HubResponse& onResponse);
    void LoginToVroidHub(const HubResponse& onResponse, AccountCallback onLoggedIn);
    // The login check every data request of the screens starts with: signed out, the panel opens first;
    // then the sign-in runs (or, signed in, the account is known at once) and `onLoggedIn` continues.
    void CheckLogin(const HubResponse& onResponse, AccountCallback onLoggedIn);
    void GetAccountInfo(AccountCallback onAccount, std::function<void(const hub::HubError&)> onFailed);
    // Ignored unless a typed-code sign-in is waiting for it.
    void SendAuthorizationCode(const std::string& code);

    // Any request of the screens: `call` runs on the worker with the library, and its answer comes back
    // on the main thread.
    template <class T>
    void Request(std::function<hub::HubResult<T>(hub::HubClient&)> call, std::function<void(T)> onSuccess,
                 std::function<void(const hub::HubError&)> onError) {
        hub::HubClient* client = client_.get();
        worker_.Run<hub::HubResult<T>>(
            [client, call = std::move(call)] { return call(*client); },
            [onSuccess = std::move(onSuccess), onError = std::move(onError)](hub::HubResult<T> result) {
                if (result) {
                    if (onSuccess) onSuccess(std::move(result).value());
                } else if (onError) {
                    onError(result.error());
                }
            });
    }

    // Gives up a sign-in waiting for a typed code or for the browser, so the worker can stop.
    void Close();

private:
    void FetchAccountAfterSignIn(const HubResponse& onResponse, AccountCallback onLoggedIn);

    std::unique_ptr<hub::HubClient> client_;
    HubWorker& worker_;
    SignInModel model_;
    bool isManual_;
    bool hasStoredAccount_;
    bool signingIn_ = false;  // a second press of connect does not open a second browser page
    std::shared_ptr<TypedCodeMailbox> typedCode_ = std::make_shared<TypedCodeMailbox>();
};

}  // namespace kelvaro
