#include "platform/hubclient/hub_client.h"

#include "platform/engine/log.h"
#include "platform/hubclient/loopback_receiver.h"
#include "platform/hubclient/system_browser.h"
#include "platform/settings/settings_store.h"

namespace kelvaro::hub {

struct HubClient::Parts {
    HubCredential credential;
    ServiceConnection connection;
    OAuthClient oauth;
    TokenStore tokens;
    HubApi api;
    ModelCache cache;
    ModelDownloader downloader;

    Parts(HubCredential credentialIn, Url base, const HubClientOptions& options,
          const std::array<std::uint8_t, SealKey::kSize>& secret)
        : credential(std::move(credentialIn)),
          connection(std::move(base), options.requestTimeoutSeconds, options.clock),
          oauth(connection, credential),
          tokens(options.dataFolder / "hub" / "sign-in.sealed", SealKey::Derive(secret, kTokenKeyPurpose),
                 connection.Base().Origin()),
          api(connection, oauth, tokens),
          cache(options.dataFolder / "hub" / "models", SealKey::Derive(secret, kCacheKeyPurpose),
                options.cacheCapacity),
          downloader(api, cache, options.download) {}
};

HubResult<Url> ChooseHubUrl(const HubClientOptions& options, const SettingsStore& settings) {
    std::string text = options.hubUrl;
    if (text.empty()) text = options.environment("KELVARO_HUB_URL").value_or("");
    if (text.empty()) text = settings.GetString(kHubUrlKey, kDefaultHubUrl);
    const std::optional<Url> url = ParseUrl(text);
    if (!url || !IsAllowedServiceUrl(*url)) {
        return MakeHubError(
            HubErrorKind::Configuration,
            "the Hub address \"" + text + "\" must be an https address (or http on 127.0.0.1)");
    }
    return *url;
}

HubResult<std::unique_ptr<HubClient>> HubClient::Open(const HubClientOptions& options,
                                                      SettingsStore& settings) {
    KELVARO_TRY(HubCredential credential, LoadCredential(options.configFolder / kCredentialFileName));
    KELVARO_TRY(Url base, ChooseHubUrl(options, settings));
    KELVARO_TRY(auto secret, InstallationSecret(settings));
    auto parts = std::make_unique<Parts>(std::move(credential), std::move(base), options, secret);
    return std::unique_ptr<HubClient>(new HubClient(std::move(parts), options));
}

HubClient::HubClient(std::unique_ptr<Parts> parts, const HubClientOptions& options)
    : parts_(std::move(parts)), signInTimeout_(options.signInTimeout), environment_(options.environment) {}

HubClient::~HubClient() = default;

const HubCredential& HubClient::Credential() const {
    return parts_->credential;
}

const Url& HubClient::BaseUrl() const {
    return parts_->connection.Base();
}

bool HubClient::HasStoredAccount() const {
    return parts_->tokens.Load().has_value();
}

bool HubClient::AccessTokenExpired() const {
    const auto tokens = parts_->tokens.Load();
    return !tokens || tokens->expiresAt <= parts_->connection.Now();
}

HubApi& HubClient::api() {
    return parts_->api;
}

ModelDownloader& HubClient::downloader() {
    return parts_->downloader;
}

ModelCache& HubClient::cache() {
    return parts_->cache;
}

HubResult<void> HubClient::Keep(const TokenAnswer& answer) {
    return parts_->tokens.Save(
        StoredTokens{answer.accessToken, answer.refreshToken, answer.scope, answer.expiresAt});
}

HubResult<void> HubClient::SignIn(const SignInSteps& steps) {
    if (const auto stored = parts_->tokens.Load(); stored && !stored->refreshToken.empty()) {
        auto refreshed = parts_->oauth.Refresh(stored->refreshToken);
        if (refreshed) {
            StoredTokens tokens{
                refreshed->accessToken,
                refreshed->refreshToken.empty() ? stored->refreshToken : refreshed->refreshToken,
                refreshed->scope, refreshed->expiresAt};
            return parts_->tokens.Save(tokens);
        }
        if (refreshed.error().kind != HubErrorKind::SignInRequired)
            return Unexpected(std::move(refreshed).error());
        parts_->tokens.Release();
    }
    return SignInThroughBrowser(steps);
}

HubResult<void> HubClient::SignInThroughBrowser(const SignInSteps& steps) {
    const bool typed = steps.typedCode || parts_->credential.UsesTypedCode();
    std::unique_ptr<LoopbackReceiver> receiver;
    std::string redirect(kOutOfBandRedirect);
    if (!typed) {
        KELVARO_TRY(receiver, LoopbackReceiver::Start());
        redirect = receiver->RedirectUri();
    }
    const AuthorizationRequest request = OAuthClient::NewRequest(redirect);
    const std::string url = parts_->oauth.AuthorizationUrl(request);
    if (steps.showUrl) steps.showUrl(url);
    if (auto opened = OpenInBrowser(url, environment_); !opened) LogWarning(opened.error().message);

    std::string code;
    if (typed) {
        const std::optional<std::string> typedCode = steps.askCode ? steps.askCode() : std::nullopt;
        if (!typedCode || typedCode->empty())
            return MakeHubError(HubErrorKind::SignInRefused, "the sign-in was cancelled: no code was given");
        code = *typedCode;
    } else {
        const std::optional<RedirectAnswer> answer = receiver->Wait(signInTimeout_, steps.cancelled);
        if (!answer && steps.cancelled && steps.cancelled()) {
            return MakeHubError(HubErrorKind::SignInRefused, "the sign-in was cancelled");
        }
        if (!answer) {
            return MakeHubError(HubErrorKind::SignInRefused,
                                "the sign-in was not finished in the browser within " +
                                    std::to_string(signInTimeout_.count()) + " seconds");
        }
        if (!SameSecret(answer->state, request.state)) {
            return MakeHubError(
                HubErrorKind::SignInRefused,
                "the sign-in was refused: its answer does not belong to this sign-in (wrong state)");
        }
        if (!answer->error.empty() || answer->code.empty()) {
            const std::string reason = answer->error.empty() ? "no code" : answer->error.substr(0, 64);
            return MakeHubError(HubErrorKind::SignInRefused,
                                "the service did not grant the sign-in (" + reason + ")");
        }
        code = answer->code;
    }
    KELVARO_TRY(TokenAnswer tokens, parts_->oauth.ExchangeCode(request, code));
    return Keep(tokens);
}

HubResult<void> HubClient::SignOut() {
    const auto tokens = parts_->tokens.Load();
    if (!tokens) return {};
    if (auto revoked = parts_->oauth.Revoke(tokens->accessToken); !revoked)
        LogWarning("the Hub did not confirm the sign-out: " + revoked.error().message);
    parts_->tokens.Release();
    return {};
}

}  // namespace kelvaro::hub
