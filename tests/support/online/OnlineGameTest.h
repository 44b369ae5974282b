#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/client/ClientModule.h"
#include "server/KcpGameServer.h"
#include "support/EngineTest.h"
#include "support/online/ScriptedPeer.h"

namespace content::play {
class Player;
}
namespace platform::backend::service {
class BackendService;
}
namespace platform::transport {
class MemoryNetwork;
}

namespace online_testing {

// The online game in one process: the game booted from its start-up scene with the embedded backend in memory
// (answering on the main thread) and signed in as a new player; the game server over the transport's
// in-memory network, on the test's simulated clock, installed as the run's network; and scripted peers for
// the other players. Every frame ticks the network's clock, the peers, the server and the game's client
// module, so EngineTest::StepUntil steps the whole topology until a condition holds, within a frame limit.
class OnlineGameTest : public testing_support::EngineTest {
protected:
    OnlineGameTest();
    ~OnlineGameTest() override;
    void SetUp() override;

    platform::backend::service::BackendService& Backend() { return *backend_; }
    TorvenNet::Server::KcpGameServer& Server() { return *server_; }
    // What the player saw while the game started and signed in.
    std::string Seen() const { return seen_.str(); }

    // Another player: an account of its own on the game's backend, connected to the server.
    ScriptedPeer& AddPeer(const std::string& displayName);
    // The game's connection to the server, made with the network the run provides (as the game's network
    // manager makes it), ticked every frame. Connect it to Server().LocalPort().
    TorvenNet::Client::Core::ClientModule& GameClient();
    void GameSends(TorvenNet::Data::IConvertable& message,
                   platform::transport::KcpChannel channel = platform::transport::KcpChannel::Reliable);

    // Subscribes to one of the game's hubs for the rest of the test.
    template <class Hub, class Fn>
    void Listen(Hub& hub, Fn&& fn) {
        typename Hub::Handler handler(std::forward<Fn>(fn));
        hub += handler;
        unsubscribers_.push_back([&hub, handler] { hub -= handler; });
    }

private:
    void TickNetwork();

    std::ostringstream seen_;
    std::unique_ptr<content::play::Player> player_;
    std::shared_ptr<platform::backend::service::BackendService> backend_;
    std::shared_ptr<engine::SimClock> networkClock_;
    std::shared_ptr<platform::transport::MemoryNetwork> network_;
    std::unique_ptr<TorvenNet::Server::KcpGameServer> server_;
    std::vector<std::unique_ptr<ScriptedPeer>> peers_;
    std::unique_ptr<TorvenNet::Client::Core::ClientModule> client_;
    std::vector<std::function<void()>> unsubscribers_;
    int hook_ = 0;
};

}  // namespace online_testing
