#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/transport/KcpTypes.h"

namespace platform::transport {

// A datagram address: an IPv6 address (IPv4 as ::ffff:a.b.c.d) and a port.
struct Endpoint {
    std::array<std::uint8_t, 16> Address{};
    std::uint16_t Port = 0;

    static Endpoint Ipv4(std::uint32_t hostOrderAddress, std::uint16_t port);
    bool IsIpv4() const;
    std::string ToString() const;
    friend bool operator==(const Endpoint&, const Endpoint&) = default;
    friend auto operator<=>(const Endpoint&, const Endpoint&) = default;
};

// For address-keyed hash maps: both halves of the address and the port, mixed so that addresses that
// differ in a few bits (neighbouring ports, one subnet) spread over the buckets.
struct EndpointHash {
    std::size_t operator()(const Endpoint& endpoint) const noexcept;
};

// One bound datagram socket. Never blocks.
class DatagramSocket {
public:
    virtual ~DatagramSocket() = default;
    // False when the datagram could not be handed to the network (it is then simply lost).
    virtual bool SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram) = 0;
    // The next waiting datagram copied into `buffer` (cut at its size), or nothing when none waits.
    // Callers read until nothing is left, once per tick: a socket that reads in batches says "nothing"
    // once when its last read emptied the queue, and what arrived since comes at the next tick.
    virtual std::optional<std::size_t> ReceiveFrom(Endpoint& from, std::span<std::uint8_t> buffer) = 0;
    virtual std::uint16_t LocalPort() const = 0;
};

// Where sockets come from, how names resolve and what time it is: real UDP with the wall clock, or the
// in-memory link with a test's clock.
class DatagramNetwork {
public:
    virtual ~DatagramNetwork() = default;
    virtual std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port) = 0;
    // Binds a socket to `port` (0: any free port). Null when that fails.
    virtual std::unique_ptr<DatagramSocket> Open(std::uint16_t port, const KcpConfig& config) = 0;
    virtual std::uint32_t NowMs() const = 0;
};

}  // namespace platform::transport
