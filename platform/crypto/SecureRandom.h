#pragma once

#include <cstddef>
#include <string>

namespace platform::crypto {

// `n` bytes from the operating system's secure source. Throws std::runtime_error when it fails.
std::string SecureRandomBytes(std::size_t n);
// 32 secure bytes, base64url without padding: 43 characters.
std::string RandomToken();
// `digits` upper-case hex digits from secure bytes.
std::string RandomHexId(std::size_t digits);

}  // namespace platform::crypto
