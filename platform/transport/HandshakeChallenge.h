#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/transport/Datagram.h"

namespace platform::transport {

// The challenges a server puts to the opening hellos of strangers, checked later without anything kept in
// between: the time of issue and a MAC over it and the address it was sent to, under a key drawn at random
// for this server. A hello that echoes a fresh one comes from someone who receives datagrams at the address
// it claims, so only such a hello may cost the server a connection.
class HandshakeChallenge {
public:
    static constexpr std::size_t kMacSize = 16;
    static constexpr std::size_t kSize = 4 + kMacSize;  // issued u32 little-endian (ms), then the MAC
    using Token = std::array<std::uint8_t, kSize>;

    // A key from the secure random source; `lifetimeMs` is how long a challenge stays fresh.
    explicit HandshakeChallenge(std::uint32_t lifetimeMs);

    Token Issue(const Endpoint& to, std::uint32_t nowMs) const;
    // True for a token issued by this server to `from`, no more than the lifetime ago.
    bool Check(const Endpoint& from, std::span<const std::uint8_t> token, std::uint32_t nowMs) const;

private:
    std::string Mac(const Endpoint& address, std::uint32_t issuedMs) const;

    std::string key_;
    std::uint32_t lifetimeMs_;
};

}  // namespace platform::transport
