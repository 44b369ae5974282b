/*
 * Runs the game, a game server and scripted peers in one process over an in-memory network on a
 * simulated clock. SetUp installs that network and starts the server before the game boots, so the
 * run already names a port when the first-run script plays. From then on a frame hook drives the
 * network side, and tests step frames until a reply or a server log line shows that a step is
 * done.
 */
#include "support/online/OnlineGameTest.h"

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "content/Content.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "platform/backend/service/BackendService.h"
#include "platform/transport/MemoryNetwork.h"
#include "platform/transport/RunNetwork.h"

namespace online_testing {

OnlineGameTest::OnlineGameTest()
    : networkClock_(std::make_shared<engine::SimClock>()),
      network_(platform::transport::MemoryNetwork::Create(networkClock_)) {}

OnlineGameTest::~OnlineGameTest() {
    // The hook captures this, so it goes first; the peers and server it ticks are released after
    // it.
    runtime().RemoveStageHook(hook_);
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    peers_.clear();
    if (server_) server_->Stop();
    player_.reset();
}

void OnlineGameTest::SetUp() {
    runtime().System<platform::transport::RunNetwork>().UseNetwork(network_);
    StartServer();
    // AddPeer reads the server's port without a check, so a failed start has to end the set-up
    // here.
    ASSERT_TRUE(server_);
    hook_ = runtime().AddStageHook(engine::FrameStage::Begin, [this] { TickNetwork(); });

    content::RegisterAll();
    backend_ = content::StartBackend(runtime(), false);
    ASSERT_TRUE(backend_);
    engine::Scenes::Load(content::kStartupScene);
    const auto script = content::play::ParseScript(app_testing::kFirstRun);
    ASSERT_TRUE(script.Ok()) << script.error;
    content::play::Player::Options options;
    options.waitFrameLimit = 60 * 90;
    player_ = std::make_unique<content::play::Player>(seen_, [this] { return runtime().Step(kFrame); }, options);
    ASSERT_TRUE(player_->Play(script.actions)) << seen_.str();
}

void OnlineGameTest::TickNetwork() {
    // The clock moves first, so the peers and the server work at the same new time within a frame.
    networkClock_->Advance(runtime().TimeData().realFrameDelta);
    for (auto& peer : peers_) peer->Tick();
    if (server_) server_->Tick();
}

void OnlineGameTest::StartServer() {
    TorvenNet::Server::KcpGameServer::Settings settings;
    // The server reads simulated seconds as a steady_clock time: 0.5 becomes the point 500 ms
    // after that clock's epoch.
    settings.Now = [clock = networkClock_] {
        return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(clock->Now())));
    };
    TorvenNet::Server::ServerLog log;
    log.Info = [this](std::string_view line) { serverSeen_ << line << '\n'; };
    server_ = std::make_unique<TorvenNet::Server::KcpGameServer>(log, settings, network_);
    if (!server_->Start(0)) {
        server_.reset();
        return;
    }
    runtime().System<platform::transport::RunNetwork>().SetServer({"127.0.0.1", server_->LocalPort()});
}

void OnlineGameTest::StopServer() {
    if (server_) server_->Stop();
    server_.reset();
}

void OnlineGameTest::RestartServer() {
    StopServer();
    StartServer();
}

ScriptedPeer& OnlineGameTest::NamedPeer(const std::string& displayName) {
    ScriptedPeer& peer = AddPeer(displayName);
    EXPECT_TRUE(StepUntil([&] { return peer.ConnectionId() >= 0; }));
    peer.SayHello();
    // The text after the number keeps ids apart: "Client 1 is " does not match inside "Client 12
    // is ".
    const std::string named = "Client " + std::to_string(peer.ConnectionId()) + " is ";
    EXPECT_TRUE(StepUntil([&] { return ServerSeen().find(named) != std::string::npos; })) << ServerSeen();
    return peer;
}

std::string OnlineGameTest::Play(std::string_view script) {
    const auto parsed = content::play::ParseScript(script);
    if (!parsed.Ok()) return parsed.error;
    return player_->Play(parsed.actions) ? std::string() : player_->failure();
}

ScriptedPeer& OnlineGameTest::AddPeer(const std::string& displayName) {
    auto peer = std::make_unique<ScriptedPeer>(network_);
    peer->CreateAccount(*backend_, "peer-device-" + std::to_string(peers_.size() + 1), displayName);
    peer->Connect(server_->LocalPort());
    peers_.push_back(std::move(peer));
    // The vector holds pointers, so this reference stays valid when later peers make it grow.
    return *peers_.back();
}

}  // namespace online_testing
