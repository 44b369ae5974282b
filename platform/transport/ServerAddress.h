#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::transport {

// A game server's address as a person writes it: "HOST:PORT", an IPv6 address in brackets ("[::1]:25565").
struct ServerAddress {
    std::string Host;
    std::uint16_t Port = 0;

    // The address, or nothing with `error` saying what is wrong: no host, no port, or a port outside 1..65535.
    static std::optional<ServerAddress> Parse(std::string_view text, std::string& error);
};

}  // namespace platform::transport
