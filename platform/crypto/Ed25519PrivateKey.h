#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace platform::crypto {

// An Ed25519 signing key. Copies share one immutable key, so they are cheap and may sign from any thread.
// Key material is never logged.
class Ed25519PrivateKey {
public:
    // A fresh key from the secure random source. Throws std::runtime_error when that fails.
    static Ed25519PrivateKey Generate();
    // An unencrypted PKCS#8 PEM ("PRIVATE KEY") holding an Ed25519 key; nullopt for anything else.
    static std::optional<Ed25519PrivateKey> FromPem(std::string_view pem);
    // FromPem of the file's text; nullopt when it is missing, unreadable or not such a key.
    static std::optional<Ed25519PrivateKey> Load(const std::filesystem::path& file);

    std::string PrivatePem() const;
    // The matching public key, as Ed25519PublicKey::FromPem reads it.
    std::string PublicPem() const;
    // The 64-byte signature of `data`.
    std::string Sign(std::string_view data) const;

private:
    explicit Ed25519PrivateKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace platform::crypto
