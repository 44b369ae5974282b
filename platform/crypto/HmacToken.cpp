/*
 * Signs and checks compact tokens by running the HMAC over the encoded payload text, not over the
 * JSON. Verification can therefore recompute it on the characters exactly as received, and it
 * decodes the payload only after the signature has matched.
 */
#include "platform/crypto/HmacToken.h"

#include <stdexcept>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Hash.h"

namespace platform::crypto {

std::string SignHmacToken(std::string_view secret, const std::string& payloadJson) {
    if (secret.empty()) throw std::invalid_argument("a token cannot be signed with an empty secret");
    const std::string payload = Base64UrlEncode(payloadJson);
    return payload + "." + Base64UrlEncode(HmacSha256(secret, payload));
}

std::optional<std::string> VerifyHmacToken(std::string_view secret, std::string_view token) {
    if (secret.empty()) return std::nullopt;
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view payload = token.substr(0, dot);
    const auto signature = Base64UrlDecode(token.substr(dot + 1));  // a second '.' fails to decode
    if (!signature) return std::nullopt;
    // A signature that decodes to anything but 32 bytes is refused here too, by the length check.
    if (!ConstantTimeEquals(*signature, HmacSha256(secret, payload))) return std::nullopt;
    return Base64UrlDecode(payload);
}

}  // namespace platform::crypto
