#include "tools/fakehub/fake_hub.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <mutex>
#include <thread>

#include "platform/hubclient/sealed_box.h"
#include "platform/hubclient/server_thread.h"
#include "platform/hubclient/url.h"
#include "tools/avatar/png_encoder.h"

namespace kelvaro::fakehub {
namespace {

using Json = nlohmann::json;
using hub::RandomToken;

constexpr const char* kOutOfBand = "urn:ietf:wg:oauth:2.0:oob";
constexpr std::int64_t kCodeLifetimeSeconds = 60;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct PendingCode {
    std::string clientId;
    std::string redirectUri;
    std::string challenge;
    std::size_t account = 0;
    std::int64_t expiresAt = 0;
};

struct Grant {
    std::size_t account = 0;
    std::string accessToken;
    std::string refreshToken;
    std::int64_t accessExpiresAt = 0;
    bool revoked = false;
};

struct LicenseTicket {
    std::size_t model = 0;
    std::size_t account = 0;
};

void SendJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void SendApiError(httplib::Response& response, int status, const std::string& code,
                  const std::string& message) {
    SendJson(
        response, status,
        {{"data", nullptr}, {"error", {{"code", code}, {"message", message}, {"details", Json::object()}}}});
}

void SendOAuthError(httplib::Response& response, int status, const std::string& error) {
    SendJson(response, status, {{"error", error}, {"error_description", "refused by kelvaro-fakehub"}});
}

// A loopback redirect with any port stands for the registered "http://127.0.0.1" (RFC 8252 §7.3).
bool RedirectAllowed(const std::string& uri) {
    if (uri == kOutOfBand) return true;
    const auto url = hub::ParseUrl(uri);
    return url && url->scheme == "http" && url->host == "127.0.0.1";
}

std::string WithQuery(const std::string& uri, const hub::Parameters& parameters) {
    return uri + (uri.find('?') == std::string::npos ? "?" : "&") + hub::EncodeParameters(parameters);
}

bool ParseFault(const std::string& name, Fault& fault) {
    static const std::map<std::string, Fault> kNames = {{"500", Fault::ServerError},
                                                        {"429", Fault::RateLimit},
                                                        {"slow", Fault::Slow},
                                                        {"truncate", Fault::TruncatedDownload},
                                                        {"foreign-next", Fault::ForeignNextLink}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    fault = found->second;
    return true;
}

// A portrait for the picture at `path` ("/images/ID/sq150.png"): a head and shoulders in a colour of its
// own on a pale ground, so thumbnails tell apart in pictures.
std::string PortraitPng(const std::string& path, int pixels) {
    const std::size_t seed = std::hash<std::string>{}(path);
    const glm::vec3 tint(0.35f + 0.5f * float(seed % 7) / 6.0f, 0.35f + 0.5f * float(seed / 7 % 5) / 4.0f,
                         0.35f + 0.5f * float(seed / 35 % 3) / 2.0f);
    avatar::Image image{pixels, pixels, std::vector<std::uint8_t>(std::size_t(pixels) * pixels * 4)};
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const glm::vec2 uv((x + 0.5f) / pixels, (y + 0.5f) / pixels);
            const bool head = glm::distance(uv, glm::vec2(0.5f, 0.42f)) < 0.22f;
            const bool body = glm::distance(uv, glm::vec2(0.5f, 1.05f)) < 0.38f;
            const glm::vec3 colour = head   ? glm::vec3(0.98f, 0.87f, 0.78f)
                                     : body ? tint
                                            : 0.35f + 0.6f * tint;
            std::uint8_t* texel = &image.rgba[(std::size_t(y) * pixels + x) * 4];
            for (int c = 0; c < 3; ++c) texel[c] = static_cast<std::uint8_t>(colour[c] * 255.0f);
            texel[3] = 255;
        }
    }
    const avatar::PngResult png = avatar::EncodePng(image);
    return std::string(png.bytes.begin(), png.bytes.end());
}

}  // namespace

struct FakeHub::State {
    FakeCatalogue catalogue;
    FakeHubOptions options;
    httplib::Server api;
    httplib::Server files;
    std::thread apiThread;
    std::thread filesThread;
    int port = 0;
    int filePort = 0;

    mutable std::mutex mutex;
    std::size_t signedInAccount = 0;
    std::map<std::string, PendingCode> codes;
    std::vector<Grant> grants;
    std::map<std::string, LicenseTicket> licences;
    std::map<std::string, std::size_t> presigned;  // signature -> model index
    std::map<Fault, int> faults;
    FakeHubStats stats;
    std::map<std::string, std::string> pictures;  // path -> PNG, made on first request
    std::vector<std::string> issued;  // every code and token handed out, for tests that look for leaks

    bool TakeFault(Fault fault) {
        auto found = faults.find(fault);
        if (found == faults.end() || found->second <= 0) return false;
        --found->second;
        return true;
    }

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

    // The account a live bearer token belongs to; otherwise the 401 is already written.
    std::optional<std::size_t> Authenticate(const httplib::Request& request, httplib::Response& response) {
        const std::string header = request.get_header_value("Authorization");
        const std::string token = header.starts_with("Bearer ") ? header.substr(7) : "";
        for (const Grant& grant : grants) {
            if (token.empty() || grant.accessToken != token) continue;
            if (grant.revoked) break;
            if (grant.accessExpiresAt <= Now()) {
                SendApiError(response, 401, "OAUTH_UNAUTHORIZED", "access token expired");
                return std::nullopt;
            }
            return grant.account;
        }
        SendApiError(response, 401, "OAUTH_UNAUTHORIZED", "the access token is not valid");
        return std::nullopt;
    }

    Grant& NewGrant(std::size_t account) {
        grants.push_back(
            Grant{account, RandomToken(24), RandomToken(24), Now() + options.tokenLifetimeSeconds, false});
        issued.push_back(grants.back().accessToken);
        issued.push_back(grants.back().refreshToken);
        return grants.back();
    }

    Json TokenJson(const Grant& grant) const {
        return {{"access_token", grant.accessToken},
                {"token_type", "Bearer"},
                {"expires_in", options.tokenLifetimeSeconds},
                {"refresh_token", grant.refreshToken},
                {"scope", "default heart"},
                {"created_at", Now()}};
    }

    bool ClientMatches(const httplib::Request& request) const {
        return request.get_param_value("client_id") == options.applicationId &&
               hub::SameSecret(request.get_param_value("client_secret"), options.secret);
    }

    void Authorize(const httplib::Request& request, httplib::Response& response) {
        const std::string redirect = request.get_param_value("redirect_uri");
        if (request.get_param_value("client_id") != options.applicationId || !RedirectAllowed(redirect)) {
            response.status = 400;
            response.set_content("unknown application or redirect", "text/plain");
            return;
        }
        const std::string state = request.get_param_value("state");
        const std::string challenge = request.get_param_value("code_challenge");
        hub::Parameters answer;
        if (request.get_param_value("response_type") != "code" || state.empty() || challenge.size() != 43 ||
            request.get_param_value("code_challenge_method") != "S256") {
            answer = {{"error", "invalid_request"}, {"state", state}};
        } else {
            const std::string code = RandomToken(18);
            issued.push_back(code);
            codes[code] = PendingCode{options.applicationId, redirect, challenge, signedInAccount,
                                      Now() + kCodeLifetimeSeconds};
            answer = {{"code", code}, {"state", state}};
        }
        if (redirect == kOutOfBand) {
            const std::string code = answer.front().first == "code" ? answer.front().second : "";
            response.set_content(
                "<!doctype html><html><body><p>Copy this code into Kelvaro:</p><code id=\"code\">" + code +
                    "</code></body></html>",
                "text/html; charset=utf-8");
            return;
        }
        response.set_redirect(WithQuery(redirect, answer));
    }

    void Token(const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("X-Api-Version") != "11")
            return SendOAuthError(response, 400, "invalid_request");
        if (!ClientMatches(request)) return SendOAuthError(response, 401, "invalid_client");
        const std::string grantType = request.get_param_value("grant_type");
        if (grantType == "authorization_code") {
            ++stats.codeExchanges;
            const auto found = codes.find(request.get_param_value("code"));
            if (found == codes.end()) return SendOAuthError(response, 400, "invalid_grant");
            const PendingCode pending = found->second;
            codes.erase(found);  // single use, whatever happens next
            if (pending.expiresAt <= Now() ||
                pending.redirectUri != request.get_param_value("redirect_uri") ||
                !hub::SameSecret(hub::Sha256Base64Url(request.get_param_value("code_verifier")),
                                 pending.challenge))
                return SendOAuthError(response, 400, "invalid_grant");
            return SendJson(response, 200, TokenJson(NewGrant(pending.account)));
        }
        if (grantType == "refresh_token") {
            ++stats.refreshes;
            const std::string refresh = request.get_param_value("refresh_token");
            for (Grant& grant : grants) {
                if (grant.revoked || refresh.empty() || grant.refreshToken != refresh) continue;
                grant.accessToken = RandomToken(24);
                grant.refreshToken = RandomToken(24);
                grant.accessExpiresAt = Now() + options.tokenLifetimeSeconds;
                issued.push_back(grant.accessToken);
                issued.push_back(grant.refreshToken);
                return SendJson(response, 200, TokenJson(grant));
            }
            return SendOAuthError(response, 400, "invalid_grant");
        }
        SendOAuthError(response, 400, "unsupported_grant_type");
    }

    void Revoke(const httplib::Request& request, httplib::Response& response) {
        if (!ClientMatches(request)) return SendOAuthError(response, 401, "invalid_client");
        ++stats.revocations;
        const std::string token = request.get_param_value("token");
        for (Grant& grant : grants) {
            if (!token.empty() && (grant.accessToken == token || grant.refreshToken == token))
                grant.revoked = true;
        }
        SendJson(response, 200, Json::object());
    }

    // Faults that answer in place of the service; true when one did.
    bool AnsweredByFault(httplib::Response& response, std::unique_lock<std::mutex>& lock) {
        if (TakeFault(Fault::Slow)) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(options.slowMilliseconds));
            lock.lock();
        }
        if (TakeFault(Fault::ServerError)) {
            SendApiError(response, 500, "COMMON_INTERNAL_SERVER_ERROR", "kelvaro-fakehub was told to fail");
            return true;
        }
        if (TakeFault(Fault::RateLimit)) {
            response.set_header("Retry-After", std::to_string(options.retryAfterSeconds));
            SendApiError(response, 429, "TOO_MANY_REQUESTS", "too many requests");
            return true;
        }
        return false;
    }

    void Page(const httplib::Request& request, httplib::Response& response,
              const std::vector<std::size_t>& items, bool wrapped, std::size_t viewer) {
        int count = 20;
        if (request.has_param("count"))
            count = std::clamp(std::atoi(request.get_param_value("count").c_str()), 1, 100);
        std::size_t begin = 0;
        if (request.has_param("max_id")) {
            const std::string maxId = request.get_param_value("max_id");
            const auto at = std::find_if(items.begin(), items.end(),
                                         [&](std::size_t i) { return catalogue.models[i].id == maxId; });
            begin = at == items.end() ? items.size() : static_cast<std::size_t>(at - items.begin()) + 1;
        }
        const std::size_t end = std::min(items.size(), begin + static_cast<std::size_t>(count));
        Json data = Json::array();
        for (std::size_t i = begin; i < end; ++i) {
            const Json record = ModelRecord(catalogue, catalogue.models[items[i]], Origin(), viewer);
            data.push_back(wrapped ? Json{{"id", std::to_string(i + 1)},
                                          {"character_model", record},
                                          {"created_at", "2026-05-02T10:00:00.000+09:00"}}
                                   : record);
        }
        Json body = {{"data", data}, {"_links", Json::object()}, {"rand", RandomToken(6)}};
        if (end < items.size()) {
            hub::Parameters query;
            for (const auto& [name, value] : request.params) {
                if (name != "max_id" && name != "count") query.emplace_back(name, value);
            }
            query.emplace_back("count", std::to_string(count));
            query.emplace_back("max_id", catalogue.models[items[end - 1]].id);
            std::string href = request.path + "?" + hub::EncodeParameters(query);
            if (TakeFault(Fault::ForeignNextLink)) href = "http://elsewhere.invalid" + href;
            body["_links"]["next"] = {{"href", href}};
        }
        SendJson(response, 200, body);
    }

    const FakeModel* ModelFor(const std::string& id, std::size_t viewer, httplib::Response& response) {
        const FakeModel* model = catalogue.Find(id);
        if (!model || (model->isPrivate && model->owner != viewer)) {
            SendApiError(response, 404, "COMMON_NOT_FOUND", "no such character model");
            return nullptr;
        }
        return model;
    }

    void Api(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++stats.apiRequests;
        if (AnsweredByFault(response, lock)) return;
        if (request.get_header_value("X-Api-Version") != "11")
            return SendApiError(response, 400, "COMMON_BAD_REQUEST", "X-Api-Version 11 is required");
        const auto viewer = Authenticate(request, response);
        if (!viewer) return;
        const std::string& path = request.path;
        // Routes with an id match as (kind, id), or (id, kind) where the kind follows the id.
        std::string kind;
        std::string id;
        if (request.matches.size() == 3) {
            const bool kindLast = request.matches[2] == "property" || request.matches[2] == "download";
            kind = request.matches[kindLast ? 2 : 1];
            id = request.matches[kindLast ? 1 : 2];
        }
        if (path == "/api/account") {
            const FakeAccount& account = catalogue.accounts[*viewer];
            return SendJson(response, 200,
                            {{"data",
                              {{"user_detail",
                                {{"user",
                                  {{"id", account.id},
                                   {"name", account.name},
                                   {"pixiv_user_id", "1"},
                                   {"icon",
                                    {{"is_default_image", true},
                                     {"sq170",
                                      {{"url", Origin() + "/images/" + account.id + "/sq170.png"},
                                       {"width", 170},
                                       {"height", 170}}}}}}}}},
                               {"locale", "ja"},
                               {"is_developer", false}}}});
        }
        if (path == "/api/account/character_models") {
            std::vector<std::size_t> own;
            for (std::size_t i = 0; i < catalogue.models.size(); ++i) {
                if (catalogue.models[i].owner == *viewer) own.push_back(i);
            }
            return Page(request, response, own, false, *viewer);
        }
        if (path == "/api/hearts" && request.method == "GET") {
            if (request.get_param_value("application_id") != options.applicationId)
                return SendApiError(response, 400, "COMMON_BAD_REQUEST", "application_id is required");
            return Page(request, response, *viewer == 0 ? catalogue.hearts : std::vector<std::size_t>{},
                        false, *viewer);
        }
        if (path == "/api/staff_picks") return Page(request, response, catalogue.staffPicks, true, *viewer);
        if (path == "/api/hearts" && request.method == "POST") {
            if (!ModelFor(request.get_param_value("character_model_id"), *viewer, response)) return;
            return SendJson(response, 200, {{"data", Json::object()}});
        }
        if (kind == "character_models") {
            const FakeModel* model = ModelFor(id, *viewer, response);
            if (!model) return;
            return SendJson(response, 200,
                            {{"data",
                              {{"character_model", ModelRecord(catalogue, *model, Origin(), *viewer)},
                               {"description", "A model of kelvaro-fakehub."},
                               {"description_fragments", Json::array()}}}});
        }
        if (kind == "property") {
            const FakeModel* model = ModelFor(id, *viewer, response);
            if (!model) return;
            return SendJson(response, 200, {{"data", PropertyRecord(catalogue, *model)}});
        }
        if (kind == "hearts") {
            if (!ModelFor(id, *viewer, response)) return;
            return SendJson(response, 200, {{"data", Json::object()}});
        }
        if (path == "/api/download_licenses" && request.method == "POST") {
            const FakeModel* model =
                ModelFor(request.get_param_value("character_model_id"), *viewer, response);
            if (!model) return;
            const std::string licenseId = std::to_string(licences.size() + 5000000000000000001ull);
            licences[licenseId] =
                LicenseTicket{static_cast<std::size_t>(model - catalogue.models.data()), *viewer};
            return SendJson(response, 200,
                            {{"data",
                              {{"id", licenseId},
                               {"character_model_id", model->id},
                               {"character_model_version_id", model->versionId},
                               {"is_public_visibility", true},
                               {"is_private_visibility", false},
                               {"expires_at", "2099-01-01T00:00:00.000+09:00"}}}});
        }
        if (kind == "download") {
            const auto found = licences.find(id);
            if (found == licences.end() || found->second.account != *viewer)
                return SendApiError(response, 404, "COMMON_NOT_FOUND", "no such download licence");
            const std::string signature = RandomToken(16);
            presigned[signature] = found->second.model;
            const std::string location = "http://127.0.0.1:" + std::to_string(filePort) + "/files/" +
                                         catalogue.models[found->second.model].versionId +
                                         ".vrm?X-Fake-Signature=" + signature;
            response.status = 302;
            response.set_header("Location", location);
            response.set_content("<a href=\"" + location + "\">download</a>", "text/html");
            return;
        }
        SendApiError(response, 404, "COMMON_NOT_FOUND", "no such endpoint");
    }

    void File(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++stats.fileRequests;
        if (request.has_header("Authorization") || request.has_header("X-Api-Version")) {
            ++stats.fileRequestsWithCredentials;
            response.status = 400;
            response.set_content("presigned requests take no credentials", "text/plain");
            return;
        }
        const auto found = presigned.find(request.get_param_value("X-Fake-Signature"));
        if (found == presigned.end()) {
            response.status = 403;
            response.set_content("bad signature", "text/plain");
            return;
        }
        auto bytes =
            std::make_shared<std::string>(catalogue.looks[catalogue.models[found->second].look].begin(),
                                          catalogue.looks[catalogue.models[found->second].look].end());
        if (TakeFault(Fault::TruncatedDownload)) {
            // Half the file, sent without a length, as a connection cut short looks to a client.
            bytes->resize(bytes->size() / 2);
            response.set_chunked_content_provider("model/gltf-binary",
                                                  [bytes](size_t, httplib::DataSink& sink) {
                                                      sink.write(bytes->data(), bytes->size());
                                                      sink.done();
                                                      return true;
                                                  });
            return;
        }
        response.set_content(*bytes, "model/gltf-binary");
    }

    // Portraits and icons: "/images/ID/sqN.png", N pixels square. Fault-free, and open to anyone, as a
    // picture host is.
    void Picture(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        ++stats.imageRequests;
        const int pixels = std::atoi(request.matches[1].str().c_str());
        if (pixels < 16 || pixels > 600) {
            response.status = 404;
            return;
        }
        auto [found, made] = pictures.try_emplace(request.path);
        if (made) found->second = PortraitPng(request.path, pixels);
        response.set_content(found->second, "image/png");
    }

    void Control(const httplib::Request& request, httplib::Response& response) {
        const std::string& action = request.matches[1];
        if (action == "stats" && request.method == "GET") {
            std::lock_guard lock(mutex);
            return SendJson(response, 200,
                            {{"api_requests", stats.apiRequests},
                             {"file_requests", stats.fileRequests},
                             {"file_requests_with_credentials", stats.fileRequestsWithCredentials},
                             {"code_exchanges", stats.codeExchanges},
                             {"refreshes", stats.refreshes},
                             {"revocations", stats.revocations},
                             {"image_requests", stats.imageRequests}});
        }
        if (request.method != "POST") return SendJson(response, 405, {{"error", "use POST"}});
        std::lock_guard lock(mutex);
        if (action == "fault") {
            Fault fault{};
            if (!ParseFault(request.get_param_value("kind"), fault))
                return SendJson(response, 400,
                                {{"error", "kind is one of 500, 429, slow, truncate, foreign-next"}});
            const int times =
                request.has_param("times") ? std::atoi(request.get_param_value("times").c_str()) : 1;
            faults[fault] += std::max(times, 1);
        } else if (action == "expire-tokens") {
            for (Grant& grant : grants) grant.accessExpiresAt = 0;
        } else if (action == "revoke-tokens") {
            for (Grant& grant : grants) grant.revoked = true;
        } else {
            return SendJson(response, 404, {{"error", "no such control"}});
        }
        SendJson(response, 200, Json::object());
    }
};

FakeHub::FakeHub(FakeCatalogue catalogue, FakeHubOptions options) : state_(std::make_unique<State>()) {
    state_->catalogue = std::move(catalogue);
    state_->options = std::move(options);
    State* s = state_.get();
    s->api.Get("/oauth/authorize", [s](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard lock(s->mutex);
        s->Authorize(q, r);
    });
    s->api.Post("/oauth/token", [s](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard lock(s->mutex);
        s->Token(q, r);
    });
    s->api.Post("/oauth/revoke", [s](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard lock(s->mutex);
        s->Revoke(q, r);
    });
    auto api = [s](const httplib::Request& q, httplib::Response& r) { s->Api(q, r); };
    for (const char* pattern :
         {"/api/account", "/api/account/character_models", "/api/hearts", "/api/staff_picks"})
        s->api.Get(pattern, api);
    s->api.Post("/api/hearts", api);
    s->api.Post("/api/download_licenses", api);
    s->api.Get(R"(/api/(character_models)/([^/]+))", api);
    s->api.Get(R"(/api/character_models/([^/]+)/(property))", api);
    s->api.Delete(R"(/api/(hearts)/([^/]+))", api);
    s->api.Get(R"(/api/download_licenses/([^/]+)/(download))", api);
    s->api.Get(R"(/_fakehub/([a-z-]+))",
               [s](const httplib::Request& q, httplib::Response& r) { s->Control(q, r); });
    s->api.Post(R"(/_fakehub/([a-z-]+))",
                [s](const httplib::Request& q, httplib::Response& r) { s->Control(q, r); });
    s->api.Get(R"(/images/[0-9]+/sq([0-9]+)\.png)",
               [s](const httplib::Request& q, httplib::Response& r) { s->Picture(q, r); });
    s->files.Get(R"(/files/[0-9]+\.vrm)",
                 [s](const httplib::Request& q, httplib::Response& r) { s->File(q, r); });
}

FakeHub::~FakeHub() {
    Stop();
}

bool FakeHub::Start() {
    State* s = state_.get();
    s->port = s->options.port > 0 && s->api.bind_to_port("127.0.0.1", s->options.port)
                  ? s->options.port
                  : (s->options.port > 0 ? -1 : s->api.bind_to_any_port("127.0.0.1"));
    s->filePort = s->files.bind_to_any_port("127.0.0.1");
    if (s->port <= 0 || s->filePort <= 0) return false;
    s->apiThread = hub::ListenInBackground(s->api);
    s->filesThread = hub::ListenInBackground(s->files);
    return true;
}

void FakeHub::Stop() {
    state_->api.stop();
    state_->files.stop();
    if (state_->apiThread.joinable()) state_->apiThread.join();
    if (state_->filesThread.joinable()) state_->filesThread.join();
}

int FakeHub::Port() const {
    return state_->port;
}

std::string FakeHub::Origin() const {
    return state_->Origin();
}

const FakeHubOptions& FakeHub::Options() const {
    return state_->options;
}

const FakeCatalogue& FakeHub::Catalogue() const {
    return state_->catalogue;
}

void FakeHub::InjectFault(Fault fault, int times) {
    std::lock_guard lock(state_->mutex);
    state_->faults[fault] += times;
}

void FakeHub::ExpireAccessTokens() {
    std::lock_guard lock(state_->mutex);
    for (Grant& grant : state_->grants) grant.accessExpiresAt = 0;
}

void FakeHub::RevokeAllTokens() {
    std::lock_guard lock(state_->mutex);
    for (Grant& grant : state_->grants) grant.revoked = true;
}

FakeHubStats FakeHub::Stats() const {
    std::lock_guard lock(state_->mutex);
    return state_->stats;
}

std::vector<std::string> FakeHub::IssuedSecrets() const {
    std::lock_guard lock(state_->mutex);
    return state_->issued;
}

std::string FakeHub::CredentialJson(const std::string& redirectUri) const {
    return Json{{"application_id", state_->options.applicationId},
                {"secret", state_->options.secret},
                {"redirect_uri", redirectUri},
                {"scope", {"default", "heart"}}}
        .dump(2);
}

}  // namespace kelvaro::fakehub
