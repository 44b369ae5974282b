#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/crypto/Ed25519PrivateKey.h"

namespace platform::signin {

// Issues the server auth codes of the sign-in stand-in: base64url(payload JSON) + "." + base64url(Ed25519
// signature of those payload bytes). The payload is {"iss": "signin-standin", "sub": account id, "email",
// "aud": title id, "iat", "exp": iat + lifetime, "nonce": 16 random bytes, base64url}; times are seconds
// since the epoch, UTC.
class ServerAuthCodeSigner {
public:
    static constexpr const char* kIssuer = "signin-standin";

    ServerAuthCodeSigner(crypto::Ed25519PrivateKey key, std::string audience,
                         std::chrono::seconds lifetime = std::chrono::minutes(10));

    // A new code with a fresh nonce on every call.
    std::string Issue(const std::string& accountId, const std::string& email, std::int64_t nowSeconds) const;

private:
    crypto::Ed25519PrivateKey key_;
    std::string audience_;
    std::chrono::seconds lifetime_;
};

}  // namespace platform::signin
