/*
 * Takes a sign-in code apart and accepts it only if its signature, fields, issuer, audience and
 * expiry all hold. Verify runs these checks in a fixed order and returns the first error it meets.
 * The two field helpers turn an absent or wrongly typed value into nullopt, so one condition can
 * reject them together.
 */
#include "platform/signin/ServerAuthCodeVerifier.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/crypto/Base64.h"
#include "platform/signin/ServerAuthCodeSigner.h"

namespace platform::signin {
namespace {

std::optional<std::string> StringField(const nlohmann::json& payload, const char* name) {
    const auto it = payload.find(name);
    if (it == payload.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::int64_t> SecondsField(const nlohmann::json& payload, const char* name) {
    const auto it = payload.find(name);
    if (it == payload.end()) return std::nullopt;
    // The parser stores non-negative integers as unsigned, so ordinary times take this branch. A
    // value above the int64 maximum would not survive the cast and counts as unusable.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    // Only negative integers get this far; a fraction such as 1.5 is refused.
    if (it->is_number_integer()) return it->get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

ServerAuthCodeVerifier::ServerAuthCodeVerifier(crypto::Ed25519PublicKey key, std::string audience)
    : key_(std::move(key)), audience_(std::move(audience)) {}

std::variant<VerifiedAuthCode, AuthCodeError> ServerAuthCodeVerifier::Verify(std::string_view code,
                                                                             std::int64_t nowSeconds) const {
    const std::size_t dot = code.find('.');
    if (dot == std::string_view::npos) return AuthCodeError::Malformed;
    const auto payloadText = crypto::Base64UrlDecode(code.substr(0, dot));
    // A code ending in its only dot gives an empty signature part here, since substr accepts a
    // start equal to the length.
    const auto signature = crypto::Base64UrlDecode(code.substr(dot + 1));  // a second '.' fails here
    if (!payloadText || !signature) return AuthCodeError::Malformed;
    // Verified over the decoded bytes as received, not over re-serialized JSON, so key order and
    // spacing cannot change the result.
    if (!key_.Verify(*payloadText, *signature)) return AuthCodeError::BadSignature;

    const auto payload = nlohmann::json::parse(*payloadText, nullptr, /*allow_exceptions=*/false);
    if (!payload.is_object()) return AuthCodeError::Malformed;
    const auto issuer = StringField(payload, "iss");
    const auto accountId = StringField(payload, "sub");
    const auto email = StringField(payload, "email");
    const auto audience = StringField(payload, "aud");
    const auto nonce = StringField(payload, "nonce");
    const auto issuedAt = SecondsField(payload, "iat");
    const auto expiresAt = SecondsField(payload, "exp");
    // The e-mail must be present but may be empty, unlike the account id and nonce.
    if (!issuer || !accountId || !email || !audience || !nonce || !issuedAt || !expiresAt || accountId->empty() ||
        nonce->empty())
        return AuthCodeError::Malformed;

    // The order decides the answer: a code that is both expired and meant for another audience
    // reports WrongAudience.
    if (*issuer != ServerAuthCodeSigner::kIssuer) return AuthCodeError::WrongIssuer;
    if (*audience != audience_) return AuthCodeError::WrongAudience;
    // With exp 1600, a code passes at 1599 and is expired at 1600.
    if (*expiresAt <= nowSeconds) return AuthCodeError::Expired;
    return VerifiedAuthCode{*accountId, *email, *nonce, *expiresAt};
}

}  // namespace platform::signin
