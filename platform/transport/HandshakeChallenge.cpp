/*
 * Issues and checks stateless handshake tokens. Issue writes the time and a MAC over time, address
 * and port; Check reads the time back out of the token, tests its age and computes the same MAC
 * again for the sender's address. The key drawn at construction is the only secret, so tokens do
 * not outlive their object.
 */
#include "platform/transport/HandshakeChallenge.h"

#include <cstring>
#include <random>

#include "platform/crypto/Hash.h"
#include "platform/crypto/SecureRandom.h"

namespace platform::transport {

namespace {

constexpr std::size_t kKeySize = 32;

std::string NewKey() {
    try {
        return crypto::SecureRandomBytes(kKeySize);
    } catch (const std::exception&) {
        std::random_device device;
        std::string key(kKeySize, '\0');
        for (char& c : key) c = static_cast<char>(device());
        return key;
    }
}

}  // namespace

HandshakeChallenge::HandshakeChallenge(std::uint32_t lifetimeMs) : key_(NewKey()), lifetimeMs_(lifetimeMs) {}

std::string HandshakeChallenge::Mac(const Endpoint& address, std::uint32_t issuedMs) const {
    char data[4 + 16 + 2];
    // Bytes are placed by shifts, so the MAC input does not depend on the host's byte order.
    for (int i = 0; i < 4; ++i) data[i] = static_cast<char>(issuedMs >> (8 * i));
    std::memcpy(data + 4, address.Address.data(), address.Address.size());
    data[20] = static_cast<char>(address.Port);
    data[21] = static_cast<char>(address.Port >> 8);
    return crypto::HmacSha256(key_, std::string_view(data, sizeof data)).substr(0, kMacSize);
}

HandshakeChallenge::Token HandshakeChallenge::Issue(const Endpoint& to, std::uint32_t nowMs) const {
    Token token{};
    for (int i = 0; i < 4; ++i) token[std::size_t(i)] = static_cast<std::uint8_t>(nowMs >> (8 * i));
    const std::string mac = Mac(to, nowMs);
    std::memcpy(token.data() + 4, mac.data(), kMacSize);
    return token;
}

bool HandshakeChallenge::Check(const Endpoint& from, std::span<const std::uint8_t> token, std::uint32_t nowMs) const {
    // The size must be settled first, since the reads below index the span unchecked.
    if (token.size() != kSize) return false;
    const std::uint32_t issued = std::uint32_t(token[0]) | (std::uint32_t(token[1]) << 8) |
                                 (std::uint32_t(token[2]) << 16) | (std::uint32_t(token[3]) << 24);
    // The signed difference survives the clock's wrap: issued at 0xFFFFFFF0 and checked at 0x10
    // gives 32 ms. A negative age means a time still ahead and is refused.
    const std::int32_t age = static_cast<std::int32_t>(nowMs - issued);
    if (age < 0 || std::uint32_t(age) > lifetimeMs_) return false;
    return crypto::ConstantTimeEquals(Mac(from, issued),
                                      std::string_view(reinterpret_cast<const char*>(token.data()) + 4, kMacSize));
}

}  // namespace platform::transport
