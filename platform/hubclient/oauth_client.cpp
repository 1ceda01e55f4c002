#include "platform/hubclient/oauth_client.h"

#include "platform/hubclient/hub_json.h"
#include "platform/hubclient/sealed_box.h"

namespace kelvaro::hub {
namespace {

constexpr std::size_t kVerifierBytes = 32;  // 43 characters, the shortest RFC 7636 allows
constexpr std::size_t kStateBytes = 24;

}  // namespace

OAuthClient::OAuthClient(ServiceConnection& connection, HubCredential credential)
    : connection_(connection), credential_(std::move(credential)) {}

AuthorizationRequest OAuthClient::NewRequest(std::string redirectUri) {
    return AuthorizationRequest{std::move(redirectUri), RandomToken(kStateBytes),
                                RandomToken(kVerifierBytes)};
}

std::string OAuthClient::AuthorizationUrl(const AuthorizationRequest& request) const {
    return connection_.Base().Origin() + "/oauth/authorize?" +
           EncodeParameters({{"response_type", "code"},
                             {"client_id", credential_.applicationId},
                             {"redirect_uri", request.redirectUri},
                             {"scope", credential_.ScopeText()},
                             {"state", request.state},
                             {"code_challenge", Sha256Base64Url(request.codeVerifier)},
                             {"code_challenge_method", "S256"}});
}

HubResult<TokenAnswer> OAuthClient::ExchangeCode(const AuthorizationRequest& request,
                                                 const std::string& code) {
    return RequestTokens({{"grant_type", "authorization_code"},
                          {"code", code},
                          {"redirect_uri", request.redirectUri},
                          {"code_verifier", request.codeVerifier}});
}

HubResult<TokenAnswer> OAuthClient::Refresh(const std::string& refreshToken) {
    return RequestTokens({{"grant_type", "refresh_token"},
                          {"refresh_token", refreshToken},
                          {"redirect_uri", credential_.redirectUri}});
}

HubResult<TokenAnswer> OAuthClient::RequestTokens(const Parameters& grant) {
    Parameters form = grant;
    form.emplace_back("client_id", credential_.applicationId);
    form.emplace_back("client_secret", credential_.secret);
    KELVARO_TRY(HttpResponse response, connection_.Exchange(FormRequest("/oauth/token", form)));
    if (response.status == 400 || response.status == 401) {
        const std::string reason = ReadOAuthError(response.body);
        const bool refreshing = grant.front().second == "refresh_token";
        return MakeHubError(refreshing ? HubErrorKind::SignInRequired : HubErrorKind::SignInRefused,
                            connection_.Name() + " refused the sign-in" +
                                (reason.empty() ? std::string() : " (" + reason + ")") +
                                (refreshing ? "; sign in again" : ""),
                            response.status);
    }
    if (response.status < 200 || response.status >= 300) return connection_.ErrorFor(response);
    return ReadTokenAnswer(response.body, connection_.Now());
}

HubResult<void> OAuthClient::Revoke(const std::string& accessToken) {
    ServiceRequest request = FormRequest("/oauth/revoke", {{"client_id", credential_.applicationId},
                                                           {"client_secret", credential_.secret},
                                                           {"token", accessToken}});
    request.headers.emplace_back("Authorization", "Bearer " + accessToken);
    KELVARO_TRY_VOID(connection_.Send(request));
    return {};
}

}  // namespace kelvaro::hub
