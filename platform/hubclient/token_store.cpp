#include "platform/hubclient/token_store.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/hubclient/private_file.h"

namespace kelvaro::hub {
namespace {

constexpr std::uintmax_t kMaxTokenFileBytes = 64 * 1024;

}  // namespace

TokenStore::TokenStore(std::filesystem::path file, SealKey key, std::string origin)
    : file_(std::move(file)), key_(key), origin_(std::move(origin)) {}

std::optional<StoredTokens> TokenStore::Load() const {
    const auto sealed = ReadPrivateFile(file_, kMaxTokenFileBytes);
    if (!sealed) return std::nullopt;
    const auto plain = key_.Open(*sealed);
    if (!plain) return std::nullopt;
    const auto document = nlohmann::json::parse(*plain, nullptr, false);
    if (!document.is_object() || document.value("origin", std::string()) != origin_) return std::nullopt;
    StoredTokens tokens;
    tokens.accessToken = document.value("access_token", std::string());
    tokens.refreshToken = document.value("refresh_token", std::string());
    tokens.scope = document.value("scope", std::string());
    tokens.expiresAt = document.value("expires_at", std::int64_t{0});
    if (tokens.accessToken.empty()) return std::nullopt;
    return tokens;
}

HubResult<void> TokenStore::Save(const StoredTokens& tokens) const {
    const nlohmann::json document = {{"origin", origin_},
                                     {"access_token", tokens.accessToken},
                                     {"refresh_token", tokens.refreshToken},
                                     {"scope", tokens.scope},
                                     {"expires_at", tokens.expiresAt}};
    if (!WritePrivateFile(file_, key_.Seal(document.dump())))
        return MakeHubError(HubErrorKind::Storage,
                            "cannot store the sign-in in " + file_.parent_path().string());
    return {};
}

void TokenStore::Release() const {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

}  // namespace kelvaro::hub
