#include "platform/hubclient/credential.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/engine/json_nesting.h"
#include "platform/engine/log.h"
#include "platform/hubclient/url.h"

namespace kelvaro::hub {
namespace {

constexpr std::uintmax_t kMaxCredentialBytes = 64 * 1024;

HubError Unreadable(const std::string& why) {
    return MakeHubError(HubErrorKind::Configuration, "the credential is unreadable: " + why);
}

bool IsLoopbackRedirect(const std::string& uri) {
    const auto url = ParseUrl(uri);
    return url && url->scheme == "http" && url->host == "127.0.0.1";
}

}  // namespace

std::string HubCredential::ScopeText() const {
    std::string text;
    for (const std::string& item : scope) text += (text.empty() ? "" : " ") + item;
    return text;
}

HubResult<HubCredential> ReadCredentialText(std::string_view text) {
    if (JsonNestsDeeperThan(text)) return Unreadable(JsonNestingMessage());
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return Unreadable("not a JSON object");
    HubCredential credential;
    auto text_of = [&](const char* name, std::string& out) {
        const auto found = document.find(name);
        if (found == document.end() || !found->is_string() || found->get<std::string>().empty()) return false;
        out = found->get<std::string>();
        return true;
    };
    if (!text_of("application_id", credential.applicationId) || !text_of("secret", credential.secret) ||
        !text_of("redirect_uri", credential.redirectUri))
        return Unreadable("application_id, secret and redirect_uri must be texts");
    if (!credential.UsesTypedCode() && !IsLoopbackRedirect(credential.redirectUri))
        return Unreadable("redirect_uri must be urn:ietf:wg:oauth:2.0:oob or an http address on 127.0.0.1");
    const auto scope = document.find("scope");
    if (scope == document.end() || !scope->is_array()) return Unreadable("scope must be an array of texts");
    for (const auto& item : *scope) {
        if (!item.is_string()) return Unreadable("scope must be an array of texts");
        credential.scope.push_back(item.get<std::string>());
    }
    if (credential.scope.empty()) credential.scope.push_back("default");
    return credential;
}

HubResult<HubCredential> LoadCredential(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return MakeHubError(HubErrorKind::Configuration, std::string(kMissingCredentialMessage));
    HubResult<HubCredential> credential = Unreadable("it cannot be read");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxCredentialBytes) {
        credential = Unreadable("it cannot be read or is too large");
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in) credential = ReadCredentialText(text.str());
    }
    if (!credential) LogError(file.string() + ": " + credential.error().message);
    return credential;
}

}  // namespace kelvaro::hub
