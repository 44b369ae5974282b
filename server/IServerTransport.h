#pragma once

#include <cstdint>
#include <span>

namespace TorvenNet::Server {

// The two channels of a connection: ordered and lossless, or one datagram per message.
enum class Channel : std::uint8_t { Reliable = 1, Unreliable = 2 };

// What the game server needs of the transport underneath it: sending one frame to one connection, and
// closing a connection. Whatever carries the frames calls the server back with connected, data and
// disconnected events.
class IServerTransport {
public:
    virtual ~IServerTransport() = default;

    virtual void Send(int connectionId, Channel channel, std::span<const std::uint8_t> frame) = 0;
    virtual void Disconnect(int connectionId) = 0;

protected:
    IServerTransport() = default;
    IServerTransport(const IServerTransport&) = default;
    IServerTransport& operator=(const IServerTransport&) = default;
};

}  // namespace TorvenNet::Server
