#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
// the other players. The game's own network manager connects to the server, which the run names. Every frame
// ticks the network's clock, the peers and the server (the game ticks its own connection), so
// EngineTest::StepUntil steps the whole topology until a condition holds, within a frame limit.
class OnlineGameTest : public testing_support::EngineTest {
protected:
    OnlineGameTest();
    ~OnlineGameTest() override;
    void SetUp() override;

    platform::backend::service::BackendService& Backend() { return *backend_; }
    TorvenNet::Server::KcpGameServer& Server() { return *server_; }
    // What the player saw while the game started and signed in, and in every Play since.
    std::string Seen() const { return seen_.str(); }
    // Plays more of the player's actions (script text) on the game as it stands, through the same runner;
    // empty when the road was played, else where it stopped.
    std::string Play(std::string_view script);

    // Another player: an account of its own on the game's backend, connected to the server.
    ScriptedPeer& AddPeer(const std::string& displayName);
    // Another player that has said who it is: the server has named it.
    ScriptedPeer& NamedPeer(const std::string& displayName);
    // Stops the server: every connection is lost. A restart serves again, on a new port that the run then
    // names, so the game's next connection goes there.
    void StopServer();
    void RestartServer();
    // What the server logged at info level, one line each.
    std::string ServerSeen() const { return serverSeen_.str(); }
    // The simulated time the network, the peers and the server run on.
    double NetworkTime() const { return networkClock_->Now(); }

    // Subscribes to one of the game's hubs for the rest of the test.
    template <class Hub, class Fn>
    void Listen(Hub& hub, Fn&& fn) {
        typename Hub::Handler handler(std::forward<Fn>(fn));
        hub += handler;
        unsubscribers_.push_back([&hub, handler] { hub -= handler; });
    }

private:
    void TickNetwork();
    void StartServer();

    std::ostringstream seen_;
    std::ostringstream serverSeen_;
    std::unique_ptr<content::play::Player> player_;
    std::shared_ptr<platform::backend::service::BackendService> backend_;
    std::shared_ptr<engine::SimClock> networkClock_;
    std::shared_ptr<platform::transport::MemoryNetwork> network_;
    std::unique_ptr<TorvenNet::Server::KcpGameServer> server_;
    std::vector<std::unique_ptr<ScriptedPeer>> peers_;
    std::vector<std::function<void()>> unsubscribers_;
    int hook_ = 0;
};

}  // namespace online_testing
