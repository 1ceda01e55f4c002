// The state of the Hub sign-in panel: whether it is shown, where the sign-in stands, the signed-in
// account once fetched, and the last error the service reported (shown on the screens' error line).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/hubclient/hub_records.h"

namespace kelvaro {

enum class AuthorizationState : std::int32_t {
    Authorized = 0,
    NotAuthorized = 1,
    AuthorizationCodeRequested = 2,
    ConnectionFailed = 3,
    RequestFailed = 4,
};

struct SignInModel {
    bool active = false;  // the panel is shown
    AuthorizationState state = AuthorizationState::NotAuthorized;
    std::optional<hub::HubUser> currentUser;
    std::string apiError;  // the message of the service's last error

    bool IsAuthorized() const { return state == AuthorizationState::Authorized; }
    void ClearUserInfo() {
        currentUser.reset();
        state = AuthorizationState::NotAuthorized;
    }
};

}  // namespace kelvaro
