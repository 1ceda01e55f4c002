// Encryption at rest for the Hub client (libsodium's secretbox: XSalsa20-Poly1305, a fresh random nonce per
// message), and the keys it uses, derived from one random secret made once per installation and kept in
// the settings store. Sealed data is nonce followed by ciphertext; opening fails on any change to it.
//
// The secret lives beside the data it protects, so this guards against the files being copied or read
// on their own (backups, a shared cache folder, a grep), not against someone who holds the whole store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hubclient/hub_error.h"

namespace kelvaro {
class SettingsStore;
}

namespace kelvaro::hub {

using Bytes = std::vector<std::uint8_t>;

class SealKey {
public:
    static constexpr std::size_t kSize = 32;

    // A key derived from `secret` for one purpose ("tokens", "cache"), so purposes never share a key.
    static SealKey Derive(const std::array<std::uint8_t, kSize>& secret, std::uint64_t purpose);

    Bytes Seal(std::string_view plain) const;
    std::optional<std::string> Open(const Bytes& sealed) const;
    // A keyed hash of `text` as 32 hex digits: names for cache files that do not reveal what they hold.
    std::string HashName(std::string_view text) const;

private:
    std::array<std::uint8_t, kSize> key_{};
};

// Settings-store key of the installation's secret (base64 text).
inline constexpr std::string_view kInstallationSecretKey = "HubInstallationSecret";
inline constexpr std::uint64_t kTokenKeyPurpose = 1;
inline constexpr std::uint64_t kCacheKeyPurpose = 2;

// The installation's secret, made and saved on first use; fails when it cannot be saved.
HubResult<std::array<std::uint8_t, SealKey::kSize>> InstallationSecret(SettingsStore& settings);

// Random bytes as unpadded base64url text (PKCE verifiers, states, the fake service's tokens).
std::string RandomToken(std::size_t bytes);
// base64url(SHA-256(text)), unpadded: the PKCE S256 challenge.
std::string Sha256Base64Url(std::string_view text);
// Equality that takes the same time wherever the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace kelvaro::hub
