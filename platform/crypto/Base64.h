#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// The URL-safe alphabet ('-' and '_'), without padding.
std::string Base64UrlEncode(std::string_view bytes);
// Accepts the text with or without its padding. Refuses characters outside the alphabet, misplaced
// padding, an impossible length and unused low bits that are not zero, so each byte string has exactly
// one accepted text (besides the optional padding).
std::optional<std::string> Base64UrlDecode(std::string_view text);

// The standard alphabet ('+' and '/'), padded to a multiple of four characters.
std::string Base64Encode(std::string_view bytes);
// Requires the padding; refuses anything else, whitespace included, as Base64UrlDecode does.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform::crypto
