// The game server: the lobby and rooms of online play, over the reliable-UDP transport.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/transport/Log.h"
#include "server/KcpGameServer.h"
#include "server/ServerLog.h"

namespace {

constexpr std::uint16_t DefaultPort = 25565;
constexpr std::uint16_t TestPort = 25555;

// Set from a signal handler while the main thread is in Run, so it has to be atomic.
std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Truck game server"};
    std::uint16_t port = DefaultPort;
    bool testServer = false;
    auto* portOption =
        cli.add_option("--port", port, "UDP port to listen on (default 25565; 0: any free port, named in the start line)")
            ->check(CLI::Range(0, 65535));
    cli.add_flag("--test", testServer, "Run as the test server (port 25555 unless --port is given)");
    CLI11_PARSE(cli, argc, argv);
    // Looks at whether --port was given, not at its value: --test alone listens on 25555, while
    // --test --port 25565 stays on 25565.
    if (testServer && portOption->count() == 0) port = TestPort;

    TorvenNet::Server::ServerLog log;
    // endl flushes every line, so the log is up to date even when output goes to a file or a pipe.
    log.Info = [](std::string_view line) { std::cout << line << std::endl; };
    log.Warning = [](std::string_view line) { std::cerr << "Warning: " << line << std::endl; };
    log.Error = [](std::string_view line) { std::cerr << "Error: " << line << std::endl; };
    platform::transport::Log::Info = log.Info;

    TorvenNet::Server::KcpGameServer server(log);
    if (!server.Start(port)) {
        std::cerr << "Cannot listen on UDP port " << port << "\n";
        return 1;
    }
    // Installed only after a successful start; until then either signal simply ends the process.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Names the port really bound, which differs from the requested one when that was 0.
    log.Info("Game server listening on UDP port " + std::to_string(server.LocalPort()) + (testServer ? " (test server)" : ""));

    // Blocks here; the orderly shutdown below runs once it returns.
    server.Run(stopRequested);
    log.Info("Game server stopping");
    server.Stop();
    return 0;
}
