/*
 * Computes SHA-256 digests and HMAC-SHA256 codes through OpenSSL's one-call EVP functions, and
 * compares secrets. Both results land in a fixed 32-byte buffer, and a failed call or any other
 * reported length throws std::runtime_error, so a caller never receives a partial digest. No state
 * is kept between calls.
 */
#include "platform/crypto/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace platform::crypto {

std::array<unsigned char, 32> Sha256(std::string_view data) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string Sha256Hex(std::string_view data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto digest = Sha256(data);
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (unsigned char byte : digest) {
        // High four bits first, so the byte 0x3a gives '3' and then 'a'.
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char mac[32];
    std::size_t length = 0;
    // An empty key still needs a valid pointer: a null key asks the MAC to reuse a key it does not have.
    static const unsigned char kNoKey = 0;
    const auto* keyBytes = key.empty() ? &kNoKey : reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, keyBytes, key.size(),
                  reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, sizeof mac, &length) ==
            nullptr ||
        length != sizeof mac)
        throw std::runtime_error("HMAC-SHA256 failed");
    return std::string(reinterpret_cast<const char*>(mac), length);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Two empty texts are equal without giving CRYPTO_memcmp their pointers, which are null for a
    // default-constructed string_view.
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::crypto
