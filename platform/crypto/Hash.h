#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform::crypto {

std::array<unsigned char, 32> Sha256(std::string_view data);
// Lower-case hex of Sha256(data): 64 characters.
std::string Sha256Hex(std::string_view data);

// The raw 32-byte HMAC-SHA256 of `data` under `key`.
std::string HmacSha256(std::string_view key, std::string_view data);

// Compares in time that depends on the length only, so a secret compared against a guess leaks nothing
// through timing. Texts of different lengths are unequal.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace platform::crypto
