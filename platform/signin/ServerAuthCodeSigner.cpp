/*
 * Builds a JSON payload for one account, signs its serialized bytes and joins both parts into a
 * code that ServerAuthCodeVerifier can check.
 */
#include "platform/signin/ServerAuthCodeSigner.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"

namespace platform::signin {

ServerAuthCodeSigner::ServerAuthCodeSigner(crypto::Ed25519PrivateKey key, std::string audience,
                                           std::chrono::seconds lifetime)
    : key_(std::move(key)), audience_(std::move(audience)), lifetime_(lifetime) {}

std::string ServerAuthCodeSigner::Issue(const std::string& accountId, const std::string& email,
                                        std::int64_t nowSeconds) const {
    // With the default lifetime of 600 seconds, a code issued at 1000 carries exp 1600.
    const nlohmann::json payload = {
        {"iss", kIssuer},
        {"sub", accountId},
        {"email", email},
        {"aud", audience_},
        {"iat", nowSeconds},
        {"exp", nowSeconds + static_cast<std::int64_t>(lifetime_.count())},
        {"nonce", crypto::Base64UrlEncode(crypto::SecureRandomBytes(16))},
    };
    // The e-mail comes from the account; a byte that is not UTF-8 is written as U+FFFD, never a throw.
    const std::string text = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The signature covers exactly the bytes that are encoded, so the JSON must be serialized once
    // and used for both parts; a second dump with other settings would not verify.
    return crypto::Base64UrlEncode(text) + "." + crypto::Base64UrlEncode(key_.Sign(text));
}

}  // namespace platform::signin
