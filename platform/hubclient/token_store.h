// The stored sign-in: the tokens of one service origin, sealed (sealed_box.h) in one file of the data
// folder, written by replacing the file whole and readable only by the user. Tokens are tied to the
// origin that issued them: a store asked for another origin holds no sign-in, so tokens never travel to
// a service other than their own. A file that does not open (damaged, another installation's) counts as
// no sign-in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/hubclient/hub_error.h"
#include "platform/hubclient/sealed_box.h"

namespace kelvaro::hub {

struct StoredTokens {
    std::string accessToken;
    std::string refreshToken;
    std::string scope;
    std::int64_t expiresAt = 0;  // Unix seconds
};

class TokenStore {
public:
    TokenStore(std::filesystem::path file, SealKey key, std::string origin);

    std::optional<StoredTokens> Load() const;
    HubResult<void> Save(const StoredTokens& tokens) const;
    // Removes the stored sign-in; removing none succeeds.
    void Release() const;

private:
    std::filesystem::path file_;
    SealKey key_;
    std::string origin_;
};

}  // namespace kelvaro::hub
