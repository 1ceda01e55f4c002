#include "platform/hubclient/hub_api.h"

#include <algorithm>

namespace kelvaro::hub {
namespace {

// Tokens this close to expiry are refreshed first, so they do not expire on the way.
constexpr std::int64_t kExpiryMarginSeconds = 30;

HubResult<void> RequireSafeId(const std::string& id) {
    if (IsSafeId(id)) return {};
    return MakeHubError(HubErrorKind::ClientError, "\"" + id.substr(0, 64) + "\" is not a model id");
}

std::string ListTarget(ListKind kind, const std::string& applicationId, int count) {
    const std::string page = "count=" + std::to_string(std::clamp(count, 1, 100));
    switch (kind) {
        case ListKind::Own:
            return "/api/account/character_models?" + page;
        case ListKind::Hearts:
            return "/api/hearts?" + EncodeParameters({{"application_id", applicationId}}) + "&" + page;
        case ListKind::StaffPicks:
            return "/api/staff_picks?" + page;
    }
    return {};
}

}  // namespace

HubApi::HubApi(ServiceConnection& connection, OAuthClient& oauth, TokenStore& tokens)
    : connection_(connection), oauth_(oauth), tokens_(tokens) {}

HubResult<StoredTokens> HubApi::Refreshed(const StoredTokens& tokens) {
    if (tokens.refreshToken.empty()) {
        tokens_.Release();
        return MakeHubError(HubErrorKind::SignInRequired, "the sign-in has expired; sign in again");
    }
    auto answer = oauth_.Refresh(tokens.refreshToken);
    if (!answer) {
        if (answer.error().kind == HubErrorKind::SignInRequired) tokens_.Release();
        return Unexpected(std::move(answer).error());
    }
    StoredTokens refreshed{answer->accessToken,
                           answer->refreshToken.empty() ? tokens.refreshToken : answer->refreshToken,
                           answer->scope.empty() ? tokens.scope : answer->scope, answer->expiresAt};
    KELVARO_TRY_VOID(tokens_.Save(refreshed));
    return refreshed;
}

HubResult<HttpResponse> HubApi::Authorised(ServiceRequest request) {
    std::optional<StoredTokens> tokens = tokens_.Load();
    if (!tokens) return MakeHubError(HubErrorKind::NotSignedIn, "not signed in to " + connection_.Name());
    bool refreshed = false;
    if (tokens->expiresAt - kExpiryMarginSeconds <= connection_.Now()) {
        KELVARO_TRY(tokens, Refreshed(*tokens));
        refreshed = true;
    }
    const size_t plainHeaders = request.headers.size();
    for (;;) {
        request.headers.resize(plainHeaders);
        request.headers.emplace_back("Authorization", "Bearer " + tokens->accessToken);
        KELVARO_TRY(HttpResponse response, connection_.Exchange(request));
        if (response.status == 401 && !refreshed) {
            KELVARO_TRY(tokens, Refreshed(*tokens));
            refreshed = true;
            continue;
        }
        if (response.status == 401) {
            tokens_.Release();
            return MakeHubError(HubErrorKind::SignInRequired,
                                connection_.Name() + " no longer accepts the sign-in; sign in again", 401);
        }
        if (response.status >= 200 && response.status < 400) return response;
        return connection_.ErrorFor(response);
    }
}

HubResult<HubUser> HubApi::Account() {
    KELVARO_TRY(HttpResponse response, Authorised(GetRequest("/api/account")));
    return ReadAccount(response.body);
}

HubResult<ModelPage> HubApi::List(ListKind kind, int count) {
    KELVARO_TRY(HttpResponse response,
                Authorised(GetRequest(ListTarget(kind, oauth_.Credential().applicationId, count))));
    return ReadModelPage(response.body, kind);
}

HubResult<ModelPage> HubApi::NextPage(ListKind kind, const ModelPage& page) {
    if (page.nextHref.empty()) return MakeHubError(HubErrorKind::ClientError, "there is no further page");
    const std::optional<Url> next = ResolveLink(connection_.Base(), page.nextHref);
    if (!next || next->Origin() != connection_.Base().Origin() || !next->target.starts_with("/api/"))
        return MakeHubError(
            HubErrorKind::BadAnswer,
            connection_.Name() + " gave a next-page link outside the service; it was not followed");
    KELVARO_TRY(HttpResponse response, Authorised(GetRequest(next->target)));
    return ReadModelPage(response.body, kind);
}

HubResult<ModelDetail> HubApi::Detail(const std::string& modelId) {
    KELVARO_TRY_VOID(RequireSafeId(modelId));
    KELVARO_TRY(HttpResponse response, Authorised(GetRequest("/api/character_models/" + modelId)));
    return ReadModelDetail(response.body);
}

HubResult<ModelProperty> HubApi::Property(const std::string& modelId) {
    KELVARO_TRY_VOID(RequireSafeId(modelId));
    KELVARO_TRY(HttpResponse response,
                Authorised(GetRequest("/api/character_models/" + modelId + "/property")));
    return ReadModelProperty(response.body);
}

HubResult<void> HubApi::Heart(const std::string& modelId, bool hearted) {
    KELVARO_TRY_VOID(RequireSafeId(modelId));
    if (hearted) {
        KELVARO_TRY_VOID(Authorised(FormRequest("/api/hearts", {{"character_model_id", modelId}})));
    } else {
        KELVARO_TRY_VOID(Authorised(DeleteRequest("/api/hearts/" + modelId)));
    }
    return {};
}

HubResult<DownloadLicense> HubApi::CreateDownloadLicense(const std::string& modelId) {
    KELVARO_TRY_VOID(RequireSafeId(modelId));
    KELVARO_TRY(HttpResponse response,
                Authorised(FormRequest("/api/download_licenses", {{"character_model_id", modelId}})));
    return ReadDownloadLicense(response.body);
}

HubResult<std::string> HubApi::DownloadAddress(const DownloadLicense& license) {
    KELVARO_TRY(HttpResponse response,
                Authorised(GetRequest("/api/download_licenses/" + license.id + "/download")));
    const std::string location = response.Header("location");
    const std::optional<Url> url = ResolveLink(connection_.Base(), location);
    if (response.status < 300 || response.status >= 400 || !url || !IsAllowedServiceUrl(*url))
        return MakeHubError(HubErrorKind::BadAnswer,
                            connection_.Name() + " did not redirect the download to a secure address");
    return url->Text();
}

}  // namespace kelvaro::hub
