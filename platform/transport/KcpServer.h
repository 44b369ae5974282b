#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <span>
#include <string>
#include <vector>

#include "platform/transport/Datagram.h"
#include "platform/transport/HandshakeChallenge.h"
#include "platform/transport/IdTable.h"
#include "platform/transport/KcpTypes.h"

namespace platform::transport {

class KcpPeer;

// Bounds that keep a flood of strangers from exhausting the server.
struct KcpServerLimits {
    std::size_t MaxConnections = 1024;
    std::size_t MaxHandshakes = 64;  // connections still in their handshake
    std::size_t MaxDatagramsPerTick = 100000;
    // How long a challenge answered to a stranger's hello stays good for the hello that echoes it.
    std::uint32_t ChallengeLifetimeMs = 5000;
    // How long a connection may wait, after the hello that created it, for a datagram with its cookie.
    std::uint32_t HandshakeTimeoutMs = 3000;
};

// The server side of the transport: many connections on one port, each told apart by its address and its
// cookie. Connection ids start at 1. Callbacks run during Tick(); a connection is reported connected once
// its handshake completes, and only connections reported connected are ever reported disconnected.
//
// A stranger's hello costs the server nothing: it is answered with a challenge no larger than itself, and
// only a hello that echoes a fresh challenge for its own address creates a connection. Until that
// connection hears its cookie back, it sends no more bytes than it has received and lives at most
// HandshakeTimeoutMs, so a forged source address can neither fill the server nor be flooded through it.
class KcpServer {
public:
    using ConnectedHandler = std::function<void(int connectionId)>;
    using DataHandler = std::function<void(int connectionId, std::span<const std::uint8_t> message, KcpChannel channel)>;
    using DisconnectedHandler = std::function<void(int connectionId)>;
    using ErrorHandler = std::function<void(int connectionId, ErrorCode error, const std::string& reason)>;


    KcpServer(ConnectedHandler onConnected, DataHandler onData, DisconnectedHandler onDisconnected, ErrorHandler onError, KcpConfig config,
              std::shared_ptr<DatagramNetwork> network = nullptr, KcpServerLimits limits = {});
    ~KcpServer();
    KcpServer(const KcpServer&) = delete;
    KcpServer& operator=(const KcpServer&) = delete;

    // Binds the port (0: any free port). False, with an error logged, when it cannot.
    bool Start(std::uint16_t port);
    // Disconnects everyone and closes the socket.
    void Stop();
    void Tick();
    void Send(int connectionId, std::span<const std::uint8_t> message, KcpChannel channel);
    void Disconnect(int connectionId);

    bool IsActive() const { return socket_ != nullptr; }
    std::uint16_t LocalPort() const;
    std::size_t ConnectionCount() const;
    // Connections created by a challenged hello that have not yet heard their cookie back.
    std::size_t HalfOpenCount() const;
    // The address a connection comes from (for logs); empty when unknown.
    std::string Address(int connectionId) const;

    // Feeds one datagram as if it had arrived on the socket (fuzzing and tests).
    void Receive(const Endpoint& from, std::span<const std::uint8_t> datagram);

private:
    struct Connection;

    void Accept(const Endpoint& from, std::span<const std::uint8_t> datagram);
    void Challenge(const Endpoint& from, std::span<const std::uint8_t> hello);
    void RemoveClosed();

    ConnectedHandler onConnected_;
    DataHandler onData_;
    DisconnectedHandler onDisconnected_;
    ErrorHandler onError_;
    KcpConfig config_;
    KcpServerLimits limits_;
    HandshakeChallenge challenges_;
    std::shared_ptr<DatagramNetwork> network_;
    std::unique_ptr<DatagramSocket> socket_;
    std::vector<std::uint8_t> receiveBuffer_ = std::vector<std::uint8_t>(65536);
    std::map<int, std::unique_ptr<Connection>> connections_;
    // The same connections in id order, for the walk of every tick.
    std::vector<Connection*> ticking_;
    // The same connections by id without the ordering, for the per-message lookups of Send.
    IdTable<Connection> byId_;
    std::unordered_map<Endpoint, int, EndpointHash> byAddress_;
    bool anyClosed_ = false;  // a connection has closed since the last RemoveClosed
    std::vector<std::unique_ptr<Connection>> closed_;
    int nextId_ = 1;
};

}  // namespace platform::transport
