// kelvaro-fakehub's service: a loopback stand-in for the VRoid Hub web API on 127.0.0.1, for tests and
// for trying the Hub without the real service. Two listeners: the service (OAuth, /api/, a control API
// under /_fakehub/) and a file host on a port of its own standing in for the presigned storage, which
// refuses requests that carry credentials.
//
// OAuth: the authorisation page grants at once for the signed-in fake account (no consent screen) and
// redirects to a loopback redirect on 127.0.0.1 (any port) with code and state, or shows the code on a
// page for the out-of-band redirect. Codes are single-use, tied to client, redirect and PKCE S256
// challenge; the token endpoint checks the verifier and the client secret; refresh tokens rotate;
// revoke ends a whole grant. API requests need X-Api-Version 11 and a live bearer token.
//
// Faults, each for the next `times` requests to /api/ (or the file host): answers 500 or 429 (with
// Retry-After), slow answers, a truncated download, a next-page link to a foreign origin. Tokens can be
// expired or revoked on request. The control API (parameters in the query or a form body):
// POST /_fakehub/fault with kind=500|429|slow|truncate|foreign-next and times=N,
// POST /_fakehub/expire-tokens, POST /_fakehub/revoke-tokens, GET /_fakehub/stats.
//
// Portraits and account icons are PNG pictures under /images/ID/sqN.png (N pixels square), made on
// first request, one look per address.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/fakehub/fake_catalogue.h"

namespace kelvaro::fakehub {

enum class Fault { ServerError, RateLimit, Slow, TruncatedDownload, ForeignNextLink };

struct FakeHubOptions {
    std::string applicationId = "kelvaro-fakehub-app";
    std::string secret = "kelvaro-fakehub-secret";
    int port = 0;  // 0: a free port
    std::int64_t tokenLifetimeSeconds = 3600;
    int slowMilliseconds = 3000;
    int retryAfterSeconds = 2;
};

struct FakeHubStats {
    int apiRequests = 0;
    int fileRequests = 0;
    int fileRequestsWithCredentials = 0;
    int codeExchanges = 0;
    int refreshes = 0;
    int revocations = 0;
    int imageRequests = 0;
};

class FakeHub {
public:
    FakeHub(FakeCatalogue catalogue, FakeHubOptions options);
    ~FakeHub();

    // Starts both listeners; false when a port cannot be had.
    bool Start();
    void Stop();
    int Port() const;
    std::string Origin() const;  // "http://127.0.0.1:PORT"
    const FakeHubOptions& Options() const;
    const FakeCatalogue& Catalogue() const;

    void InjectFault(Fault fault, int times = 1);
    void ExpireAccessTokens();
    void RevokeAllTokens();
    FakeHubStats Stats() const;
    // Every authorisation code, access token and refresh token handed out so far.
    std::vector<std::string> IssuedSecrets() const;

    // credential.json for a client of this service, with the given redirect.
    std::string CredentialJson(const std::string& redirectUri) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace kelvaro::fakehub
