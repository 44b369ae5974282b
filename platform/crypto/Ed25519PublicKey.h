#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace platform::crypto {

// An Ed25519 verification key. Copies share one immutable key.
class Ed25519PublicKey {
public:
    // A PEM "PUBLIC KEY" holding an Ed25519 key; nullopt for anything else.
    static std::optional<Ed25519PublicKey> FromPem(std::string_view pem);
    // FromPem of the file's text; nullopt when it is missing, unreadable or not such a key.
    static std::optional<Ed25519PublicKey> Load(const std::filesystem::path& file);

    // Whether `signature` (64 bytes) is this key's signature of exactly `data`.
    bool Verify(std::string_view data, std::string_view signature) const;

private:
    explicit Ed25519PublicKey(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace platform::crypto
