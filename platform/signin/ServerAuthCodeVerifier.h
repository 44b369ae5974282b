#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/crypto/Ed25519PublicKey.h"

namespace platform::signin {

struct VerifiedAuthCode {
    std::string accountId, email, nonce;
    std::int64_t expiresAt = 0;  // seconds since the epoch, UTC
};

enum class AuthCodeError { Malformed, BadSignature, WrongAudience, Expired, WrongIssuer };

// Checks a code of ServerAuthCodeSigner. The signature is checked before anything in the payload is read,
// so nothing unsigned is ever interpreted. Whether the nonce was seen before is the caller's to check.
class ServerAuthCodeVerifier {
public:
    ServerAuthCodeVerifier(crypto::Ed25519PublicKey key, std::string audience);

    // Malformed: not two base64url parts, or a payload that is not a JSON object with every field of the
    // right type (and a non-empty account id and nonce). A code is expired once exp <= nowSeconds.
    std::variant<VerifiedAuthCode, AuthCodeError> Verify(std::string_view code, std::int64_t nowSeconds) const;

private:
    crypto::Ed25519PublicKey key_;
    std::string audience_;
};

}  // namespace platform::signin
