#pragma once

#include <memory>
#include <optional>

#include "platform/transport/Datagram.h"
#include "platform/transport/ServerAddress.h"

namespace engine {
class Runtime;
}

namespace platform::transport {

// What the run's game-server connection goes over and to: real UDP unless a test installs another network
// (the in-memory one), and the server the command line named, which replaces the scene's address and port.
// One per engine runtime: engine::Runtime::Current().System<RunNetwork>().
class RunNetwork {
public:
    explicit RunNetwork(engine::Runtime& runtime);
    RunNetwork(const RunNetwork&) = delete;
    RunNetwork& operator=(const RunNetwork&) = delete;

    // The network client modules are made with: real UDP, made at first use, unless one was installed.
    std::shared_ptr<DatagramNetwork> Network();
    void UseNetwork(std::shared_ptr<DatagramNetwork> network) { network_ = std::move(network); }

    // The server named for this run; nothing: the scene's own address.
    const std::optional<ServerAddress>& Server() const { return server_; }
    void SetServer(ServerAddress server) { server_ = std::move(server); }

private:
    std::shared_ptr<DatagramNetwork> network_;
    std::optional<ServerAddress> server_;
};

}  // namespace platform::transport
