#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/transport/Datagram.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/KcpTypes.h"
#include "server/GameServer.h"
#include "server/GameServerConfig.h"
#include "server/IServerTransport.h"
#include "server/ServerLog.h"

namespace TorvenNet::Server {

// What the served game server is made of: the game's bounds, the transport's configuration and its limits.
struct KcpGameServerSettings {
    // The transport's limits with short ticks. A tick reads at most this many datagrams: a server that
    // cannot keep up would otherwise go on reading a queue that refills as fast as it is read, its clock
    // standing still (so that every client soon looks like a flood) and its connections' timers not run.
    static platform::transport::KcpServerLimits ShortTicks() {
        platform::transport::KcpServerLimits limits;
        limits.MaxDatagramsPerTick = 1024;
        return limits;
    }

    GameServerConfig Game;
    platform::transport::KcpConfig Transport;
    platform::transport::KcpServerLimits Limits = ShortTicks();
    // How often Run() ticks. Datagrams wait in the socket between ticks, so it bounds the delay a relayed
    // state picks up on the server.
    std::chrono::microseconds TickInterval{1000};
    // How long, in ms, the unreliable messages (entity states, the bulk of the traffic) sent to one
    // connection may wait to leave together in one datagram; replaces Transport.UnreliableBundleInterval.
    // Sending a datagram costs far more than filling it, so this lets one core serve many more full rooms:
    // a state that would cost a datagram to each member now shares one with the others sent to that
    // member in the same interval. The price is delay: a relayed state waits up to this long (plus up to
    // one tick) on the server. 5 ms keeps room for the rest of the path under a 10 ms relay delay; a shorter
    // interval costs more datagrams for little less delay. 0 sends every message on its own at once.
    std::uint32_t UnreliableBundleInterval = 5;
    // The time the game server's time-outs follow; none: the wall clock. An in-process server under a
    // simulated clock is given that clock, or its players would time out while the simulation stands still.
    std::function<std::chrono::steady_clock::time_point()> Now;
};

// The game server served over the reliable-UDP transport: the transport's events drive the game server and
// its answers go out through the transport. This is what truckserver runs; tests and the load tool run the
// same thing in their own process.
class KcpGameServer {
public:
    using Settings = KcpGameServerSettings;

    // `network` defaults to real UDP.
    explicit KcpGameServer(ServerLog log, Settings settings = {},
                           std::shared_ptr<platform::transport::DatagramNetwork> network = nullptr);
    ~KcpGameServer();
    KcpGameServer(const KcpGameServer&) = delete;
    KcpGameServer& operator=(const KcpGameServer&) = delete;

    // Binds the UDP port (0: any free port). False when it cannot.
    bool Start(std::uint16_t port);
    // Receives and handles what has arrived, runs the transport's timers and the game server's time-outs.
    void Tick();
    // Ticks every TickInterval (or as fast as it can, when a tick takes longer) until `stop` is set.
    void Run(const std::atomic<bool>& stop);
    // Disconnects everyone and closes the socket.
    void Stop();

    std::uint16_t LocalPort() const { return kcp_->LocalPort(); }
    const GameServer& Game() const { return *game_; }

private:
    // The game server's view of the transport. Disconnects asked for while the transport is calling back are
    // carried out after its tick, so a connection is never closed under the transport's own feet.
    class Adapter final : public IServerTransport {
    public:
        void Send(int connectionId, Channel channel, std::span<const std::uint8_t> frame) override;
        void Disconnect(int connectionId) override { pendingDisconnects_.push_back(connectionId); }
        void ApplyDisconnects();

        platform::transport::KcpServer* Server = nullptr;

    private:
        std::vector<int> pendingDisconnects_;
    };

    static Settings Applied(Settings settings);

    ServerLog log_;
    Settings settings_;
    Adapter adapter_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<platform::transport::KcpServer> kcp_;
};

}  // namespace TorvenNet::Server
