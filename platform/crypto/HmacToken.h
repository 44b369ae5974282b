#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// A compact signed token: base64url(payload) + "." + base64url(HMAC-SHA256(secret, the base64url payload
// text)). An empty secret would make every token forgeable, so signing with one throws
// std::invalid_argument and verifying with one refuses every token.
std::string SignHmacToken(std::string_view secret, const std::string& payloadJson);

// The payload text when the token is well formed and its signature matches (compared in constant time);
// nullopt otherwise. The payload is returned as sent, unparsed.
std::optional<std::string> VerifyHmacToken(std::string_view secret, std::string_view token);

}  // namespace platform::crypto
