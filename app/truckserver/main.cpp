// The game server: the lobby and rooms of online play, over the reliable-UDP transport.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/transport/KcpServer.h"
#include "platform/transport/KcpTypes.h"
#include "platform/transport/Log.h"
#include "server/GameServer.h"
#include "server/IServerTransport.h"
#include "server/ServerLog.h"

namespace {

namespace transport = platform::transport;
using TorvenNet::Server::Channel;

constexpr std::uint16_t DefaultPort = 25565;
constexpr std::uint16_t TestPort = 25555;

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

transport::KcpChannel ToKcp(Channel channel) {
    return channel == Channel::Reliable ? transport::KcpChannel::Reliable : transport::KcpChannel::Unreliable;
}

// The game server's view of the transport. Disconnects asked for while the transport is calling back are
// carried out after its tick, so a connection is never closed under the transport's own feet.
class KcpServerTransport final : public TorvenNet::Server::IServerTransport {
public:
    void Attach(transport::KcpServer& server) { server_ = &server; }

    void Send(int connectionId, Channel channel, std::span<const std::uint8_t> frame) override {
        if (server_ != nullptr) server_->Send(connectionId, frame, ToKcp(channel));
    }
    void Disconnect(int connectionId) override { pendingDisconnects_.push_back(connectionId); }

    void ApplyDisconnects() {
        std::vector<int> pending;
        pending.swap(pendingDisconnects_);
        if (server_ == nullptr) return;
        for (const int id : pending) server_->Disconnect(id);
    }

private:
    transport::KcpServer* server_ = nullptr;
    std::vector<int> pendingDisconnects_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Truck game server"};
    std::uint16_t port = DefaultPort;
    bool testServer = false;
    auto* portOption = cli.add_option("--port", port, "UDP port to listen on (default 25565)")->check(CLI::Range(1, 65535));
    cli.add_flag("--test", testServer, "Run as the test server (port 25555 unless --port is given)");
    CLI11_PARSE(cli, argc, argv);
    if (testServer && portOption->count() == 0) port = TestPort;

    TorvenNet::Server::ServerLog log;
    log.Info = [](std::string_view line) { std::cout << line << std::endl; };
    log.Warning = [](std::string_view line) { std::cerr << "Warning: " << line << std::endl; };
    log.Error = [](std::string_view line) { std::cerr << "Error: " << line << std::endl; };
    transport::Log::Info = log.Info;

    KcpServerTransport adapter;
    TorvenNet::Server::GameServer game(adapter, log);
    transport::KcpConfig config;
    transport::KcpServer kcp(
        [&game](int id) { game.OnConnected(id); },
        [&game](int id, std::span<const std::uint8_t> message, transport::KcpChannel channel) {
            game.OnData(id, channel == transport::KcpChannel::Reliable ? Channel::Reliable : Channel::Unreliable, message);
        },
        [&game](int id) { game.OnDisconnected(id); },
        [&log](int id, transport::ErrorCode error, const std::string& reason) {
            log.Warning("Transport error on connection " + std::to_string(id) + ": " + transport::ErrorCodeName(error) +
                        " " + reason);
        },
        config);
    adapter.Attach(kcp);

    if (!kcp.Start(port)) {
        std::cerr << "Cannot listen on UDP port " << port << "\n";
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    log.Info("Game server listening on UDP port " + std::to_string(kcp.LocalPort()) + (testServer ? " (test server)" : ""));

    const auto step = std::chrono::milliseconds(config.Interval);
    while (!stopRequested) {
        kcp.Tick();
        adapter.ApplyDisconnects();
        game.Tick(std::chrono::steady_clock::now());
        adapter.ApplyDisconnects();
        std::this_thread::sleep_for(step);
    }
    log.Info("Game server stopping");
    kcp.Stop();
    return 0;
}
