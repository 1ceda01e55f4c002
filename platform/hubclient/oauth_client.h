// The service's OAuth 2.0 endpoints as the client uses them: the authorisation page's address (code flow
// with PKCE S256 and a state), exchanging a code for tokens, refreshing, and revoking. Form bodies carry
// the application's id and secret; nothing here logs, and errors name the OAuth error code only.
#pragma once

#include <string>

#include "platform/hubclient/credential.h"
#include "platform/hubclient/hub_records.h"
#include "platform/hubclient/service_connection.h"

namespace kelvaro::hub {

struct AuthorizationRequest {
    std::string redirectUri;
    std::string state;
    std::string codeVerifier;
};

class OAuthClient {
public:
    OAuthClient(ServiceConnection& connection, HubCredential credential);

    const HubCredential& Credential() const { return credential_; }

    // A fresh verifier and state for one sign-in through `redirectUri`.
    static AuthorizationRequest NewRequest(std::string redirectUri);
    std::string AuthorizationUrl(const AuthorizationRequest& request) const;

    HubResult<TokenAnswer> ExchangeCode(const AuthorizationRequest& request, const std::string& code);
    // SignInRequired when the service refuses the refresh token.
    HubResult<TokenAnswer> Refresh(const std::string& refreshToken);
    HubResult<void> Revoke(const std::string& accessToken);

private:
    HubResult<TokenAnswer> RequestTokens(const Parameters& grant);

    ServiceConnection& connection_;
    HubCredential credential_;
};

}  // namespace kelvaro::hub
