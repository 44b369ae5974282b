// The game's network manager against the in-process server and scripted peers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "support/online/OnlineGameTest.h"

namespace {

namespace Data = TorvenNet::Data;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet_::Management::General::NetworkManager;

// Counts the matches of part in text. The search resumes one character after each match starts, so
// overlapping matches count too: "aa" is found twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class NetworkManagerTest : public online_testing::OnlineGameTest {
protected:
    NetworkManager& Network() { return *NetworkManager::Instance(); }
    // The signed-in account, which serves as the expected value for the id and name the network
    // manager takes on.
    const Jov::PF_Authentication& Account() { return *Jov::PlayFabManager::Instance->GetPfAuthentication(); }

    // Opens the online screen's connection and waits for the hand-shake.
    void ConnectAndShakeHands() {
        Jov::Events::UIMenu::ShowOnlinePanel.Call();
        // LocalPlayer is the sign of a finished hand-shake, since IsConnected is already true
        // before the server answers. A failed ASSERT here leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(StepUntil([&] { return Network().LocalPlayer != nullptr; })) << Seen();
    }
};

TEST_F(NetworkManagerTest, OpeningTheOnlineScreenConnectsNamesThePlayerAndPingsEveryTwoSeconds) {
    int connected = 0;
    Jov::Handler<> onConnected([&] { ++connected; });
    NetworkManager::ClientConnectedEvent += onConnected;
    bool roomList = false;
    // Registered before the screen opens, so the answer to the connection's own room list request
    // cannot be missed.
    Listen(ClientEventHandler::OnRoomListReceived,
           [&](std::shared_ptr<Data::Message::Response::Lobby::RoomListResponse>) { roomList = true; });
    online_testing::ScriptedPeer& peer = AddPeer("Blake");

    Jov::Events::UIMenu::ShowOnlinePanel.Call();
    EXPECT_TRUE(Network().IsConnected) << "connected from the call on, before any answer";
    // No frame has been stepped since the call, so no answer can have been handled yet.
    EXPECT_EQ(Network().LocalPlayer, nullptr);
    // The peer's id is waited for as well, because the two ids are compared below.
    ASSERT_TRUE(StepUntil([&] { return Network().LocalPlayer != nullptr && peer.ConnectionId() >= 0; }));
    NetworkManager::ClientConnectedEvent -= onConnected;

    const int id = Network().LocalClientData->ConnectionId;
    EXPECT_GE(id, 0);
    EXPECT_NE(id, peer.ConnectionId());
    EXPECT_EQ(Network().LocalClientData->PlayFabId.ToString(), Account().PlayFabId);
    EXPECT_EQ(Network().LocalClientData->DisplayName.ToString(), Account().DisplayName);
    EXPECT_EQ(Network().LocalRuntimePlayer.ConnectionId, id);
    EXPECT_EQ(Network().LocalRuntimePlayer.PlayFabId, Account().PlayFabId);
    EXPECT_FALSE(Network().LocalRuntimePlayer.IsMaster || Network().LocalRuntimePlayer.IsReady);
    EXPECT_EQ(Network().NetworkPlayers.at(id), Network().LocalPlayer);
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(StepUntil([&] { return roomList; })) << "the room list request went out with the connection";
    // The server logs the name only after the game's answer has reached it, which can be later
    // than the moment LocalPlayer appears, hence a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return ServerSeen().find("Client " + std::to_string(id) + " is ") != std::string::npos; }))
        << ServerSeen();

    // The first ping leaves with the hand-shake, then one every 2 s of game time.
    ASSERT_TRUE(StepUntil([&] { return log().Count("Ping: ") >= 1; }));
    // Clearing leaves only the pings of the next 6 s to count: 6 / 2 = 3, give or take one for
    // where the window falls between two pings.
    log().Clear();
    StepSeconds(6.0);
    EXPECT_NEAR(log().Count("Ping: "), 3, 1);
    // Ties the unit to the ping lines. Other text containing "ms" logged in this window would
    // upset the equality.
    EXPECT_EQ(log().Count("Ping: "), log().Count("ms"));
}

TEST_F(NetworkManagerTest, QueuedActionsRunOnePerFrameAndOnlyWhileConnected) {
    int ran = 0;
    for (int i = 0; i < 5; ++i) Network().NetworkManagerActionQueue.push_back([&] { ++ran; });
    Step(3);
    EXPECT_EQ(ran, 0) << "not connected";

    ConnectAndShakeHands();
    // Actions left in the queue would use up frames of the loop below, and ran would lag behind
    // frame. The counter is reset for the same reason: the first five may have run during the
    // hand-shake.
    Network().NetworkManagerActionQueue.clear();
    ran = 0;
    for (int i = 0; i < 5; ++i) Network().NetworkManagerActionQueue.push_back([&] { ++ran; });
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        // Equality on each frame catches both two actions run in one frame and a frame that runs
        // none.
        EXPECT_EQ(ran, frame);
    }
}

// A loss in the menu resets at once after the short wait, with no scene change; a restarted server takes
// the next connection.
TEST_F(NetworkManagerTest, LosingTheServerInTheMenuResetsEverythingAndTheGameCanConnectAgain) {
    ConnectAndShakeHands();
    int backToMenu = 0;
    Jov::Handler<> onBack([&] { ++backToMenu; });
    Jov::Events::UIGamePlay::BackMenuScene += onBack;

    StopServer();
    ASSERT_TRUE(StepUntil([&] { return !Network().IsConnected; }));
    Jov::Events::UIGamePlay::BackMenuScene -= onBack;
    EXPECT_EQ(backToMenu, 0) << "not driving: no scene change";
    EXPECT_TRUE(Network().NetworkPlayers.empty());
    EXPECT_TRUE(Network().NetworkManagerActionQueue.empty());
    EXPECT_TRUE(Network().CarPoolList.empty() && Network().CharacterPoolList.empty());
    // The id is back at -1, below the range of ids the server gives out, which the tests take as 0
    // and up.
    EXPECT_EQ(Network().LocalClientData->ConnectionId, -1);
    EXPECT_EQ(Network().LocalPlayer, nullptr);

    RestartServer();
    // The same manager object has to go through the whole hand-shake a second time, which shows
    // that the reset left it able to connect.
    ConnectAndShakeHands();
    EXPECT_GE(Network().LocalClientData->ConnectionId, 0);
}

// A driver who loses the server goes back to the menu 0.1 s of game time later; a paused one once play
// resumes.
TEST_F(NetworkManagerTest, LosingTheServerWhileDrivingOnlineReturnsToTheMenuOncePlayResumes) {
    ConnectAndShakeHands();
    // A bare scene with one root takes the place of the driving area. It is loaded additively, so
    // the scenes already loaded stay, and together with the gameplay UI manager and onlineMode it
    // puts the game in an online drive.
    engine::Scenes::Register("GameScene_Port", [](engine::Scene& scene) { scene.CreateRoot("GameScene_Port_Root"); });
    (void)engine::Scenes::LoadAsync("GameScene_Port", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::IsLoaded("GameScene_Port"); }));
    NewObject("UIManagerGamePlay")->Add<Jov::UIManagerGamePlay>();
    Jov::GameManager::Instance->onlineMode = true;
    int backToMenu = 0;
    Jov::Handler<> onBack([&] { ++backToMenu; });
    Jov::Events::UIGamePlay::BackMenuScene += onBack;

    // Time is stopped before the server, so the loss is noticed entirely while paused and the
    // delayed return cannot start running early.
    engine::Time::setTimeScale(0);
    StopServer();
    // At 60 frames a second this is 2 s, twenty times the 0.1 s delay, so a delay that ignored the
    // pause would have run out by now.
    Step(120);
    EXPECT_TRUE(Network().IsConnected) << "a loss keeps the connection's state until the return has run";
    EXPECT_EQ(backToMenu, 0) << "paused";
    EXPECT_TRUE(Jov::GameManager::Instance->onlineMode);

    engine::Time::setTimeScale(1);
    ASSERT_TRUE(StepUntil([&] { return !Network().IsConnected; }, 30));
    Jov::Events::UIGamePlay::BackMenuScene -= onBack;
    EXPECT_EQ(backToMenu, 1);
    EXPECT_FALSE(Jov::GameManager::Instance->onlineMode);
    // Unloading may finish some frames after the event, so it is waited for instead of checked at
    // once.
    EXPECT_TRUE(StepUntil([] { return !engine::Scenes::IsLoaded("GameScene_Port"); }, 10)) << "the area scene unloads";
    EXPECT_TRUE(Network().NetworkPlayers.empty());
    EXPECT_EQ(Network().LocalClientData->ConnectionId, -1);
}

// The server drops a player it has not heard from for 10 s; a game held still must keep talking.
TEST_F(NetworkManagerTest, AGameHeldAtTimeScaleZeroStaysConnectedAndPings) {
    ConnectAndShakeHands();
    log().Clear();
    engine::Time::setTimeScale(0);
    // Network time goes on while the time scale is zero, so it measures how long the game was
    // held.
    const double until = NetworkTime() + 15;
    // 15 * 60 frames are 15 s at 60 a second, past the server's 10 s limit; the five extra make
    // sure the end time is reached.
    Step(15 * 60 + 5);
    engine::Time::setTimeScale(1);
    // Without the full 15 s the checks below would prove nothing about the limit.
    EXPECT_GE(NetworkTime(), until);
    EXPECT_TRUE(Network().IsConnected);
    // A ping every 2 s would give about seven in 15 s, so five leaves some slack.
    EXPECT_GE(log().Count("Ping: "), 5);
    // Catches a loss followed by a new connection, which IsConnected alone would not show.
    EXPECT_EQ(log().Count("TorvenNet disconnected!"), 0);
}

// Every reset renews the subscriptions; none may pile up.
TEST_F(NetworkManagerTest, AfterThreeResetsOnePongLogsOnePingAndOneNameRequestGetsOneAnswer) {
    // A reset that subscribed again without first unsubscribing would leave several handlers on
    // each event, and one raise below would then log several lines.
    for (int i = 0; i < 3; ++i) Network().Reset();
    ConnectAndShakeHands();
    // The hand-shake's own ping and name answer must be over before the counts start, or they
    // would be added to those raised by hand. The server's text is not cleared, so its count so
    // far is kept as a base.
    ASSERT_TRUE(StepUntil([&] { return log().Count("Ping: ") >= 1; }));
    const std::string named = "Client " + std::to_string(Network().LocalClientData->ConnectionId) + " is ";
    ASSERT_TRUE(StepUntil([&] { return Occurrences(ServerSeen(), named) >= 1; }));
    const int namedBefore = Occurrences(ServerSeen(), named);
    log().Clear();

    // Raised directly on the client's event, without the server, so the log can be checked as soon
    // as the call returns.
    ClientEventHandler::OnPongReceived.Call(Data::Message::PongMessage{});
    EXPECT_EQ(log().Count("Ping: "), 1);
    // The message is null, so the handler has to answer without reading it.
    ClientEventHandler::OnGetPlayFabAndDisplayNameResponseReceived.Call(nullptr);
    EXPECT_EQ(log().Count("SendPlayFabAndDisplayNameResponse"), 1);
    // Gives the answer time to travel to the server and be logged there. A doubled subscription
    // would raise the count by two or more.
    StepSeconds(0.5);
    EXPECT_EQ(Occurrences(ServerSeen(), named), namedBefore + 1) << ServerSeen();
}

// A success without a room record has nothing to build a room from: it is a refusal.
TEST_F(NetworkManagerTest, AJoinAnsweredWithSuccessButNoRoomIsAFailedJoin) {
    ConnectAndShakeHands();
    int failed = 0, joined = 0;
    Jov::Handler<> onFailed([&] { ++failed; });
    Jov::Handler<> onJoined([&] { ++joined; });
    Jov::Events::Multiplayer::LocalPlayerJoinedRoomFailed += onFailed;
    Jov::Events::Multiplayer::LocalPlayerJoinedRoom += onJoined;
    // The answer reports success but carries a null room, and is raised directly, with no request
    // sent before it.
    ClientEventHandler::OnJoinRoomResponseReceived.Call(
        std::make_shared<Data::Message::Response::Lobby::JoinRoomResponse>(7, 1, nullptr, true));
    // Leaves a few frames for work that the answer may have put off, as queued actions run one per
    // frame.
    Step(3);
    Jov::Events::Multiplayer::LocalPlayerJoinedRoomFailed -= onFailed;
    Jov::Events::Multiplayer::LocalPlayerJoinedRoom -= onJoined;
    EXPECT_EQ(failed, 1);
    // Checked beside the failure, since a handler that raised both events would pass on the first
    // count alone.
    EXPECT_EQ(joined, 0);
    // The id stays at -1, so the refused join leaves no trace of a room in the local client's
    // data.
    EXPECT_EQ(Network().LocalClientData->RoomId, -1);
}

}  // namespace
