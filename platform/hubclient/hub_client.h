// The Hub client library in one object, as the application and kelvaro-hub use it: the credential from
// the config folder, the service's base URL, the stored sign-in and the model cache in the data folder,
// sign-in through the system browser, sign-out, the data requests (api()) and the model loader
// (downloader()).
//
// Base URL, the first that is set: HubClientOptions::hubUrl (--hub-url), $KELVARO_HUB_URL, the settings
// key "HubUrl", https://hub.vroid.com. It must be https, or http on the loopback interface.
//
// Sign-in. With a stored refresh token the client first tries to refresh, without the browser. Otherwise
// it opens the authorisation page (authorisation code with PKCE S256 and a random state) and takes the
// code from the loopback receiver, or, for a typed-code sign-in, from SignInSteps::askCode. An answer
// whose state differs from the one sent, or that carries an error, is refused. Tokens go only into the
// sealed token store, never into the log.
//
// Blocking calls; one at a time (the application runs them on a worker and answers on the main thread).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/hubclient/credential.h"
#include "platform/hubclient/hub_api.h"
#include "platform/hubclient/model_downloader.h"
#include "platform/os/environment.h"

namespace kelvaro {
class SettingsStore;
}

namespace kelvaro::hub {

inline constexpr std::string_view kHubUrlKey = "HubUrl";
inline constexpr std::string_view kDefaultHubUrl = "https://hub.vroid.com";

struct HubClientOptions {
    std::filesystem::path configFolder;  // holds credential.json
    std::filesystem::path dataFolder;    // the stored sign-in and the cache go under hub/
    std::string hubUrl;                  // empty: $KELVARO_HUB_URL, then the setting, then the default
    int requestTimeoutSeconds = 30;
    std::chrono::seconds signInTimeout{120};
    DownloadLimits download;
    int cacheCapacity = ModelCache::kDefaultCapacity;
    Environment environment = SystemEnvironment();
    Clock clock = SystemClock();
};

struct SignInSteps {
    bool typedCode = false;  // also set when the credential's redirect is out of band
    // Shown to the user in case the browser does not open (the address carries no secret).
    std::function<void(const std::string& url)> showUrl;
    // The code the user typed; nullopt cancels. Needed for typed codes.
    std::function<std::optional<std::string>()> askCode;
    // Asked now and then while the browser step runs; true gives up the sign-in (the application closing).
    std::function<bool()> cancelled;
};

class HubClient {
public:
    static HubResult<std::unique_ptr<HubClient>> Open(const HubClientOptions& options,
                                                      SettingsStore& settings);
    ~HubClient();

    const HubCredential& Credential() const;
    const Url& BaseUrl() const;

    bool HasStoredAccount() const;
    bool AccessTokenExpired() const;

    HubResult<void> SignIn(const SignInSteps& steps);
    // Revokes the tokens at the service (a failure there is logged, not returned) and forgets them.
    HubResult<void> SignOut();

    HubApi& api();
    ModelDownloader& downloader();
    ModelCache& cache();

    struct Parts;

private:
    HubClient(std::unique_ptr<Parts> parts, const HubClientOptions& options);
    HubResult<void> SignInThroughBrowser(const SignInSteps& steps);
    HubResult<void> Keep(const TokenAnswer& answer);

    std::unique_ptr<Parts> parts_;
    std::chrono::seconds signInTimeout_;
    Environment environment_;
};

// The base URL the options and settings choose (see above), checked.
HubResult<Url> ChooseHubUrl(const HubClientOptions& options, const SettingsStore& settings);

}  // namespace kelvaro::hub
