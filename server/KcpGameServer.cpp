/*
 * Joins the game server to the KCP transport in both directions. Transport events enter through
 * the callbacks set up in the constructor, and the game server answers through the adapter. Frames
 * pass straight on, while disconnects wait in the adapter's queue until Tick or Stop applies them.
 * Run repeats Tick on a schedule.
 */
#include "server/KcpGameServer.h"

#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace TorvenNet::Server {

namespace transport = platform::transport;

namespace {

transport::KcpChannel ToKcp(Channel channel) {
    return channel == Channel::Reliable ? transport::KcpChannel::Reliable : transport::KcpChannel::Unreliable;
}

Channel FromKcp(transport::KcpChannel channel) {
    return channel == transport::KcpChannel::Reliable ? Channel::Reliable : Channel::Unreliable;
}

}  // namespace

void KcpGameServer::Adapter::Send(int connectionId, Channel channel, std::span<const std::uint8_t> frame) {
    // Server is null until the constructor has built the transport; a frame sent before then is
    // dropped.
    if (Server != nullptr) Server->Send(connectionId, frame, ToKcp(channel));
}

void KcpGameServer::Adapter::ApplyDisconnects() {
    if (pendingDisconnects_.empty()) return;
    std::vector<int> pending;
    // Disconnect may call back into the game server, which may queue further ids. Taking the list
    // out first keeps the vector under the loop unchanged, and such ids wait for the next call.
    pending.swap(pendingDisconnects_);
    if (Server == nullptr) return;
    for (const int id : pending) Server->Disconnect(id);
}

KcpGameServer::Settings KcpGameServer::Applied(Settings settings) {
    settings.Transport.UnreliableBundleInterval = settings.UnreliableBundleInterval;
    return settings;
}

KcpGameServer::KcpGameServer(ServerLog log, Settings settings, std::shared_ptr<transport::DatagramNetwork> network)
    : log_(std::move(log)), settings_(Applied(std::move(settings))) {
    // Built before the transport, whose callbacks use game_.
    game_ = std::make_unique<GameServer>(adapter_, log_, settings_.Game,
                                         settings_.Now ? settings_.Now() : GameServer::Clock::now());
    kcp_ = std::make_unique<transport::KcpServer>(
        [this](int id) { game_->OnConnected(id); },
        [this](int id, std::span<const std::uint8_t> message, transport::KcpChannel channel) {
            game_->OnData(id, FromKcp(channel), message);
        },
        [this](int id) { game_->OnDisconnected(id); },
        [this](int id, transport::ErrorCode error, const std::string& reason) {
            if (log_.Warning)
                log_.Warning(fmt::format("Transport error on connection {0}: {1} {2}", id, transport::ErrorCodeName(error), reason));
        },
        settings_.Transport, std::move(network), settings_.Limits);
    adapter_.Server = kcp_.get();
}

KcpGameServer::~KcpGameServer() {
    // The transport's last disconnects must not reach a game server that is already gone.
    kcp_.reset();
    adapter_.Server = nullptr;
}

bool KcpGameServer::Start(std::uint16_t port) { return kcp_->Start(port); }

void KcpGameServer::Tick() {
    kcp_->Tick();
    adapter_.ApplyDisconnects();
    game_->Tick(settings_.Now ? settings_.Now() : GameServer::Clock::now());
    // Applies what the game server's own tick asked for now, not one tick later.
    adapter_.ApplyDisconnects();
}

void KcpGameServer::Run(const std::atomic<bool>& stop) {
    auto next = std::chrono::steady_clock::now();
    while (!stop.load(std::memory_order_relaxed)) {
        Tick();
        // Counting from the previous due time takes the tick's cost out of the sleep: at 1000 µs
        // between ticks, one that takes 300 µs sleeps about 700.
        next += settings_.TickInterval;
        const auto now = std::chrono::steady_clock::now();
        // A server that fell behind starts the next tick at once rather than ticking twice to catch up.
        if (next < now) next = now;
        else std::this_thread::sleep_until(next);
    }
}

void KcpGameServer::Stop() {
    kcp_->Stop();
    adapter_.ApplyDisconnects();
}

}  // namespace TorvenNet::Server
