#include "platform/hubclient/sealed_box.h"

#include <sodium.h>

#include <cstdlib>

#include "platform/settings/settings_store.h"

namespace kelvaro::hub {
namespace {

void InitialiseSodium() {
    // sodium_init is safe to call more than once and from several threads.
    if (sodium_init() < 0) std::abort();
}

std::string Base64(const std::uint8_t* data, std::size_t size, int variant) {
    std::string text(sodium_base64_encoded_len(size, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), data, size, variant);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

}  // namespace

SealKey SealKey::Derive(const std::array<std::uint8_t, kSize>& secret, std::uint64_t purpose) {
    InitialiseSodium();
    static_assert(crypto_kdf_KEYBYTES == kSize && crypto_secretbox_KEYBYTES == kSize);
    SealKey key;
    crypto_kdf_derive_from_key(key.key_.data(), kSize, purpose, "KelvaHub", secret.data());
    return key;
}

Bytes SealKey::Seal(std::string_view plain) const {
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), sealed.data(),
                          key_.data());
    return sealed;
}

std::optional<std::string> SealKey::Open(const Bytes& sealed) const {
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(plain.data()), sealed.data() + crypto_secretbox_NONCEBYTES,
            sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(), key_.data()) != 0)
        return std::nullopt;
    return plain;
}

std::string SealKey::HashName(std::string_view text) const {
    std::array<std::uint8_t, 16> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), key_.data(), key_.size());
    std::string hex(hash.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    hex.pop_back();
    return hex;
}

HubResult<std::array<std::uint8_t, SealKey::kSize>> InstallationSecret(SettingsStore& settings) {
    InitialiseSodium();
    std::array<std::uint8_t, SealKey::kSize> secret{};
    const std::string stored = settings.GetString(kInstallationSecretKey);
    size_t length = 0;
    if (!stored.empty() &&
        sodium_base642bin(secret.data(), secret.size(), stored.data(), stored.size(), nullptr, &length,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) == 0 &&
        length == secret.size())
        return secret;
    randombytes_buf(secret.data(), secret.size());
    const auto saved = settings.SetString(
        kInstallationSecretKey, Base64(secret.data(), secret.size(), sodium_base64_VARIANT_ORIGINAL));
    if (!saved)
        return MakeHubError(HubErrorKind::Storage, "cannot keep the Hub's encryption secret in the settings");
    return secret;
}

std::string RandomToken(std::size_t bytes) {
    InitialiseSodium();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return Base64(random.data(), random.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::string Sha256Base64Url(std::string_view text) {
    InitialiseSodium();
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return Base64(hash.data(), hash.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace kelvaro::hub
