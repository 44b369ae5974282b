/*
 * Builds, recognises, hashes and prints datagram addresses, and names the transport's error codes.
 * IPv4 addresses are kept in the mapped IPv6 form, so one 16-byte layout serves comparison,
 * hashing and both text forms.
 */
#include "platform/transport/Datagram.h"

#include <cstdio>
#include <cstring>

namespace platform::transport {

Endpoint Endpoint::Ipv4(std::uint32_t address, std::uint16_t port) {
    Endpoint e;
    e.Address[10] = 0xFF;
    e.Address[11] = 0xFF;
    // The high byte comes first: 0x7F000001 fills bytes 12 to 15 with 127, 0, 0, 1.
    e.Address[12] = static_cast<std::uint8_t>(address >> 24);
    e.Address[13] = static_cast<std::uint8_t>(address >> 16);
    e.Address[14] = static_cast<std::uint8_t>(address >> 8);
    e.Address[15] = static_cast<std::uint8_t>(address);
    e.Port = port;
    return e;
}

std::size_t EndpointHash::operator()(const Endpoint& endpoint) const noexcept {
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, endpoint.Address.data(), 8);
    std::memcpy(&high, endpoint.Address.data() + 8, 8);
    // The port joins the upper half before mixing, and the shifts below carry high bits down into
    // the low ones, on which a bucket choice may depend.
    std::uint64_t h = (low * 0x9E3779B97F4A7C15ull) ^ (high + 0xC2B2AE3D27D4EB4Full + endpoint.Port);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

bool Endpoint::IsIpv4() const {
    for (int i = 0; i < 10; ++i)
        if (Address[i] != 0) return false;
    return Address[10] == 0xFF && Address[11] == 0xFF;
}

std::string Endpoint::ToString() const {
    char text[64];
    if (IsIpv4()) {
        std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", Address[12], Address[13], Address[14], Address[15], Port);
    } else {
        std::string hex;
        for (int i = 0; i < 16; i += 2) {
            char part[8];
            // Two bytes make one group, high byte first: 0x20 and 0x01 print as 2001. Runs of zero
            // groups are written out, not shortened to "::".
            std::snprintf(part, sizeof part, "%s%x", i ? ":" : "", (Address[i] << 8) | Address[i + 1]);
            hex += part;
        }
        std::snprintf(text, sizeof text, "[%s]:%u", hex.c_str(), Port);
    }
    return text;
}

const char* ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::DnsResolve: return "DnsResolve";
        case ErrorCode::Timeout: return "Timeout";
        case ErrorCode::Congestion: return "Congestion";
        case ErrorCode::InvalidReceive: return "InvalidReceive";
        case ErrorCode::InvalidSend: return "InvalidSend";
        case ErrorCode::ConnectionClosed: return "ConnectionClosed";
        case ErrorCode::Unexpected: return "Unexpected";
    }
    // Reached only by a value outside the enumerators.
    return "Unexpected";
}

}  // namespace platform::transport
