// The service's data requests on behalf of the signed-in user: the account, the three lists with their
// pages, a model's detail and property sheet, hearts and download licences.
//
// Each request carries the stored access token. A token past its expiry is refreshed first; a request
// answered 401 is refreshed and sent once more. When the refresh itself is refused the stored sign-in is
// released and the request fails with SignInRequired, so the caller signs in again. Without a stored
// sign-in requests fail with NotSignedIn.
//
// Next-page links are followed only when they point at the service's own origin and its /api/ paths,
// since the request carries the token: any other link fails as a bad answer and is not requested.
#pragma once

#include <optional>
#include <string>

#include "platform/hubclient/hub_json.h"
#include "platform/hubclient/oauth_client.h"
#include "platform/hubclient/token_store.h"

namespace kelvaro::hub {

class HubApi {
public:
    HubApi(ServiceConnection& connection, OAuthClient& oauth, TokenStore& tokens);

    HubResult<HubUser> Account();
    // The first page of `count` models (1 to 100).
    HubResult<ModelPage> List(ListKind kind, int count);
    // The page after `page`; fails when `page` is the last.
    HubResult<ModelPage> NextPage(ListKind kind, const ModelPage& page);
    HubResult<ModelDetail> Detail(const std::string& modelId);
    HubResult<ModelProperty> Property(const std::string& modelId);
    HubResult<void> Heart(const std::string& modelId, bool hearted);
    HubResult<DownloadLicense> CreateDownloadLicense(const std::string& modelId);
    // The presigned address the licence's download redirects to (the 302's Location, not followed here).
    HubResult<std::string> DownloadAddress(const DownloadLicense& license);

    // Sends `request` with the user's token, refreshing as described above.
    HubResult<HttpResponse> Authorised(ServiceRequest request);

private:
    HubResult<StoredTokens> Refreshed(const StoredTokens& tokens);

    ServiceConnection& connection_;
    OAuthClient& oauth_;
    TokenStore& tokens_;
};

}  // namespace kelvaro::hub
