// The application's registration with the service, read from "credential.json" in the user's config
// folder: {"application_id": ..., "secret": ..., "redirect_uri": ..., "scope": ["default", "heart"]}.
// The redirect is either "urn:ietf:wg:oauth:2.0:oob" (the user types the code the service shows) or a
// loopback address on 127.0.0.1 (the browser hands the code back by itself).
//
// A missing file gives the fixed error the screens show; a file that cannot be read or parsed logs one
// line that names the file but none of its content, and fails the same way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hubclient/hub_error.h"

namespace kelvaro::hub {

inline constexpr std::string_view kCredentialFileName = "credential.json";
inline constexpr std::string_view kOutOfBandRedirect = "urn:ietf:wg:oauth:2.0:oob";
inline constexpr std::string_view kMissingCredentialMessage =
    "You have to place the credential.json.bytes in the Resources folder";

struct HubCredential {
    std::string applicationId;
    std::string secret;
    std::string redirectUri;
    std::vector<std::string> scope;

    bool UsesTypedCode() const { return redirectUri == kOutOfBandRedirect; }
    std::string ScopeText() const;  // space-separated
};

HubResult<HubCredential> ReadCredentialText(std::string_view text);
HubResult<HubCredential> LoadCredential(const std::filesystem::path& file);

}  // namespace kelvaro::hub
