/*
 * Draws bytes from the kernel through getrandom and spells them as base64url tokens or hex ids.
 * Both spellings go through SecureRandomBytes, so its exception reaches their callers and there is
 * no fallback source.
 */
#include "platform/crypto/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/crypto/Base64.h"

namespace platform::crypto {

std::string SecureRandomBytes(std::size_t n) {
    std::string bytes(n, '\0');
    std::size_t filled = 0;
    while (filled < n) {
        // getrandom may return fewer bytes than asked for large requests or when a signal arrives.
        const ssize_t got = ::getrandom(bytes.data() + filled, n - filled, 0);
        if (got < 0) {
            // An interrupted call delivered nothing, so it is repeated with the same offset and
            // count.
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("secure random source failed: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string RandomToken() { return Base64UrlEncode(SecureRandomBytes(32)); }

std::string RandomHexId(std::size_t digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Rounded up so that an odd count has enough digits: 5 takes 3 bytes, which spell 6 digits,
    // and the resize below drops the last.
    const std::string bytes = SecureRandomBytes((digits + 1) / 2);
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    hex.resize(digits);
    return hex;
}

}  // namespace platform::crypto
