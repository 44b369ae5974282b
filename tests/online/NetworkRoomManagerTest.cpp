// The game's room manager against the in-process server and scripted peers, driven by bus events as the lobby
// screens raise them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "content/play/OnlineReadout.h"
#include "core/debug/SROptions.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/tween/Tween.h"
#include "models/online/RandomPlayer.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/SpawnPlayerMessage.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "net/data/message/response/GetClientDataResponse.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/lobby/RoomData.h"
#include "platform/sky/Sky.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/online/OnlineGameTest.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Request = Data::Message::Request::Lobby;
using Data::DataTypes::ClientData;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet_::Management::General::NetworkManager;
using TorvenNet_::Management::Lobby::NetworkRoomManager;
using TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;
using TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;
namespace Mp = Jov::Events::Multiplayer;
namespace Menu = Jov::Events::UIMenu;
using online_testing::ScriptedPeer;

// The Multiplayer events the game raised, by name, in order; and the last players asked about.
struct HeardEvents {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> stablePlayerLists;

    Jov::Handler<> joined{[this] { names.push_back("LocalPlayerJoinedRoom"); }};
    Jov::Handler<> joinFailed{[this] { names.push_back("LocalPlayerJoinedRoomFailed"); }};
    Jov::Handler<> createFailed{[this] { names.push_back("LocalPlayerCreatedRoomFailed"); }};
    Jov::Handler<> left{[this] { names.push_back("LocalPlayerLeftRoom"); }};
    Jov::Handler<> updated{[this] { names.push_back("RoomPlayerUpdated"); }};
    Jov::Handler<> started{[this] { names.push_back("RoomStartedEvent"); }};
    Jov::Handler<> spawn{[this] { names.push_back("ShowGameplayMultiplayerTruckCharacter"); }};
    Jov::Handler<> freeDrive{[this] { names.push_back("StartFreeDrive"); }};
    Jov::Handler<int, int, std::vector<MAVO3::Server::Domain::Models::RandomPlayer>&> stable{
        [this](int, int, std::vector<MAVO3::Server::Domain::Models::RandomPlayer>& players) {
            std::vector<std::string> ids;
            for (const auto& player : players) ids.push_back(player.PlayFabId.value_or(""));
            stablePlayerLists.push_back(ids);
        }};

    HeardEvents() {
        Mp::LocalPlayerJoinedRoom += joined;
        Mp::LocalPlayerJoinedRoomFailed += joinFailed;
        Mp::LocalPlayerCreatedRoomFailed += createFailed;
        Mp::LocalPlayerLeftRoom += left;
        Mp::RoomPlayerUpdated += updated;
        Mp::RoomStartedEvent += started;
        Mp::StablePlayerList += stable;
        Jov::Events::GamePlay::ShowGameplayMultiplayerTruckCharacter += spawn;
        Menu::StartFreeDrive += freeDrive;
    }
    ~HeardEvents() {
        Mp::LocalPlayerJoinedRoom -= joined;
        Mp::LocalPlayerJoinedRoomFailed -= joinFailed;
        Mp::LocalPlayerCreatedRoomFailed -= createFailed;
        Mp::LocalPlayerLeftRoom -= left;
        Mp::RoomPlayerUpdated -= updated;
        Mp::RoomStartedEvent -= started;
        Mp::StablePlayerList -= stable;
        Jov::Events::GamePlay::ShowGameplayMultiplayerTruckCharacter -= spawn;
        Menu::StartFreeDrive -= freeDrive;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    // Position of the first occurrence; -1 when never heard.
    int First(const std::string& name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
};

class NetworkRoomManagerTest : public online_testing::OnlineGameTest {
protected:
    NetworkManager& Network() { return *NetworkManager::Instance(); }
    NetworkRoomManager& Rooms() { return *Network().RoomManager; }
    RuntimeRoom& Room() { return *Rooms().CurrentRoomData; }
    int LocalId() { return Network().LocalClientData->ConnectionId; }

    void ConnectAndShakeHands() {
        Menu::ShowOnlinePanel.Call();
        ASSERT_TRUE(StepUntil([&] { return Network().LocalPlayer != nullptr; })) << Seen();
        const std::string named = "Client " + std::to_string(LocalId()) + " is ";
        ASSERT_TRUE(StepUntil([&] { return ServerSeen().find(named) != std::string::npos; })) << ServerSeen();
    }


    // The game makes a room through the creation screen's event and waits until it is in it.
    void CreateRoom(RuntimeRoom& record) {
        Menu::CreateRoomEvent.Call(record);
        ASSERT_TRUE(StepUntil([&] { return Room().RoomId >= 0; })) << ServerSeen();
    }

    void PeerCreatesRoom(ScriptedPeer& peer, const std::string& name, const std::string& password, int maxPlayers) {
        Request::CreateRoomRequest create(name, password, maxPlayers, Data::DataTypes::Lobby::RoomType::FreeRoam);
        peer.Send(create);
        ASSERT_TRUE(StepUntil([&] { return peer.RoomId() >= 0; }));
    }

    // The peer's newest message of that kind, or none.
    template <class T>
    static std::shared_ptr<T> Last(const ScriptedPeer& peer) {
        const auto& received = peer.Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
        return nullptr;
    }

    const RuntimePlayer* PlayerOf(int connectionId) {
        for (const RuntimePlayer& player : Room().RuntimePlayers)
            if (player.ConnectionId == connectionId) return &player;
        return nullptr;
    }

    platform::sky::Sky& Sky() { return *Jov::EnvironmentManagerGame::Instance->skyMain; }

    // The readout's lines so far, collected across looks.
    std::vector<std::string> Printed(content::play::OnlineReadout& readout) {
        for (std::string& line : readout.TakeLines()) printed_.push_back(std::move(line));
        return printed_;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

private:
    std::vector<std::string> printed_;
};

TEST_F(NetworkRoomManagerTest, AnUnnamedRoomMakesTheGameReadyMasterAndPeersJoinReadyAndLeave) {
    // The debug console's options, as a developer build has them.
    Jov::SROptions::OnStartup();
    ASSERT_NE(Jov::SROptions::Current, nullptr);
    ConnectAndShakeHands();
    ScriptedPeer& blake = NamedPeer("Blake");
    ScriptedPeer& casey = NamedPeer("Casey");
    content::play::OnlineReadout readout;
    HeardEvents heard;
    log().Clear();

    RuntimeRoom record;
    record.MaximumPlayerCount = 4;
    record.Password = "hunter2";
    record.RoomType = Data::DataTypes::Lobby::RoomType::TruckRoom;
    CreateRoom(record);
    const int roomId = Room().RoomId;

    std::smatch name;
    ASSERT_TRUE(std::regex_match(record.RoomName, name, std::regex("Room " + std::to_string(LocalId()) + " - ([0-9]+)")))
        << "the name is written into the screen's record: " << record.RoomName;
    EXPECT_GE(std::stoi(name[1]), 256);
    EXPECT_LE(std::stoi(name[1]), 512);
    EXPECT_EQ(log().Count("hunter2"), 0) << "the password stays out of the log";
    Request::GetRoomListRequest list;
    blake.Send(list);
    ASSERT_TRUE(StepUntil([&] { return Last<Data::Message::Response::Lobby::RoomListResponse>(blake) != nullptr; }));
    const auto& rooms = Last<Data::Message::Response::Lobby::RoomListResponse>(blake)->RoomList.Rooms();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].Name.ToString(), record.RoomName);
    EXPECT_EQ(rooms[0].RoomType, Data::DataTypes::Lobby::RoomType::FreeRoam) << "whatever the record said";

    EXPECT_TRUE(Network().LocalRuntimePlayer.IsMaster && Network().LocalRuntimePlayer.IsReady);
    EXPECT_TRUE(Network().LocalClientData->IsReady);
    EXPECT_EQ(Network().LocalClientData->RoomId, roomId);
    ASSERT_EQ(Room().PlayerList->Count(), 1);
    ASSERT_EQ(Room().RuntimePlayers.size(), 1u);
    EXPECT_EQ(Room().RoomName, record.RoomName);
    EXPECT_EQ(Room().MaximumPlayerCount, 4);
    ASSERT_GE(heard.First("LocalPlayerJoinedRoom"), 0);
    EXPECT_LT(heard.First("LocalPlayerJoinedRoom"), heard.First("RoomPlayerUpdated"));

    // A second create while in the room is refused, and nothing is left pending.
    RuntimeRoom again;
    Menu::CreateRoomEvent.Call(again);
    ASSERT_TRUE(StepUntil([&] { return heard.Count("LocalPlayerCreatedRoomFailed") == 1; }));
    EXPECT_EQ(Rooms()._tmpRoomRuntimeData, nullptr);
    EXPECT_EQ(Room().RoomId, roomId);

    // Blake joins with the password; the 22, 76 and 23 broadcasts leave one record of each player.
    Request::JoinRoomRequest join(roomId, blake.ConnectionId(), "hunter2");
    blake.Send(join);
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(blake.ConnectionId()) != nullptr; }));
    StepSeconds(0.5);
    ASSERT_EQ(Room().PlayerList->Count(), 2);
    ASSERT_EQ(Room().RuntimePlayers.size(), 2u);
    EXPECT_EQ(Room().PlayerList->ClientDatas[0]->ConnectionId, LocalId());
    EXPECT_EQ(Room().RuntimePlayers[0].ConnectionId, LocalId());
    EXPECT_TRUE(Room().RuntimePlayers[0].IsMaster);
    EXPECT_EQ(PlayerOf(blake.ConnectionId())->PlayFabId, blake.PlayFabId());
    EXPECT_FALSE(PlayerOf(blake.ConnectionId())->IsMaster);
    EXPECT_EQ(Network().NetworkPlayers.count(blake.ConnectionId()), 1u);
    const auto lines = Printed(readout);
    EXPECT_TRUE(Has(lines, "Room: " + record.RoomName + " 2/4")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines, "Player: " + Network().LocalClientData->DisplayName.ToString() + ", ready, master"));
    EXPECT_TRUE(Has(lines, "Player: Blake, not ready"));

    // A record that lost its name, and a second record of Blake: the next ready broadcast drops the copy and
    // asks the server, whose answer fills the first record in place.
    std::shared_ptr<ClientData> blakeRecord;
    ASSERT_TRUE(Room().PlayerList->Contains(blake.ConnectionId(), blakeRecord));
    blakeRecord->DisplayName = Data::DataTypes::ByteString("");
    Room().PlayerList->ClientDatas.push_back(std::make_shared<ClientData>("Copy", blake.ConnectionId(), "PF-copy", 5));
    for (RuntimePlayer& player : Room().RuntimePlayers)
        if (player.ConnectionId == blake.ConnectionId()) player.DisplayName.clear();

    // Ready flags change when the server's broadcast comes back, not when the request leaves.
    blake.Ready();
    EXPECT_FALSE(PlayerOf(blake.ConnectionId())->IsReady);
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(blake.ConnectionId())->IsReady; }));
    ASSERT_TRUE(StepUntil([&] { return blakeRecord->DisplayName.ToString() == "Blake"; })) << ServerSeen();
    EXPECT_EQ(PlayerOf(blake.ConnectionId())->DisplayName, "Blake");
    EXPECT_EQ(Room().PlayerList->Count(), 2);
    EXPECT_EQ(Room().RuntimePlayers.size(), 2u);
    std::shared_ptr<ClientData> first;
    ASSERT_TRUE(Room().PlayerList->Contains(blake.ConnectionId(), first));
    EXPECT_EQ(first, blakeRecord) << "the first record of a connection stays";
    EXPECT_TRUE(blakeRecord->IsReady);
    EXPECT_TRUE(Jov::SROptions::Current->_remotePlayerReady);
    EXPECT_TRUE(Jov::SROptions::Current->_localPlayerReady);
    Menu::SetLocalPlayerNotReadyEvent.Call();
    EXPECT_TRUE(Network().LocalClientData->IsReady) << "only the request has left";
    ASSERT_TRUE(StepUntil([&] { return !Network().LocalClientData->IsReady; }));
    EXPECT_FALSE(Network().LocalRuntimePlayer.IsReady);
    EXPECT_FALSE(PlayerOf(LocalId())->IsReady);
    EXPECT_FALSE(Jov::SROptions::Current->_localPlayerReady);

    // Casey joins and leaves: dropped on 77. Blake loses the connection: removed on 24, with an update.
    Request::JoinRoomRequest caseyJoin(roomId, casey.ConnectionId(), "hunter2");
    casey.Send(caseyJoin);
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(casey.ConnectionId()) != nullptr; }));
    Request::LeaveRoomRequest leave(roomId, casey.ConnectionId());
    casey.Send(leave);
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(casey.ConnectionId()) == nullptr; }));
    EXPECT_FALSE(Room().PlayerList->Contains(casey.ConnectionId()));
    EXPECT_EQ(Network().NetworkPlayers.count(casey.ConnectionId()), 0u);

    const int updates = heard.Count("RoomPlayerUpdated");
    blake.Disconnect();
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(blake.ConnectionId()) == nullptr; }, 60 * 15)) << ServerSeen();
    EXPECT_FALSE(Room().PlayerList->Contains(blake.ConnectionId()));
    EXPECT_EQ(Network().NetworkPlayers.count(blake.ConnectionId()), 0u);
    EXPECT_GT(heard.Count("RoomPlayerUpdated"), updates);
    const auto gone = Printed(readout);
    EXPECT_TRUE(Has(gone, "Player gone: Casey")) << ::testing::PrintToString(gone);
    EXPECT_TRUE(Has(gone, "Player gone: Blake"));

    // Leaving empties the room at once; the answer raises the left event once per manager.
    Menu::CancelMultiplayerCreatePanel.Call();
    EXPECT_EQ(Room().RoomId, -1);
    EXPECT_TRUE(Room().RuntimePlayers.empty());
    ASSERT_TRUE(StepUntil([&] { return heard.Count("LocalPlayerLeftRoom") == 2; }));
    StepSeconds(0.5);
    EXPECT_EQ(heard.Count("LocalPlayerLeftRoom"), 2);
}

TEST_F(NetworkRoomManagerTest, TheGameJoinsAPeersRoomFromTheListAfterRefusalsAndStartsOnItsClock) {
    ScriptedPeer& blake = NamedPeer("Blake");
    ScriptedPeer& drew = NamedPeer("Drew");
    ScriptedPeer& erin = NamedPeer("Erin");
    PeerCreatesRoom(blake, "Blake's yard", "", 8);
    PeerCreatesRoom(drew, "Drew alone", "", 1);
    PeerCreatesRoom(erin, "Erin's club", "letmein", 8);
    ConnectAndShakeHands();
    content::play::OnlineReadout readout;
    HeardEvents heard;

    std::vector<Data::DataTypes::Lobby::RoomData> listed;
    Jov::Handler<Data::Message::Response::Lobby::RoomListResponse&> onList(
        [&](Data::Message::Response::Lobby::RoomListResponse& response) { listed = response.RoomList.Rooms(); });
    Mp::RoomListReceived += onList;
    Menu::ShowJoinRoutePanel.Call();
    const bool gotList = StepUntil([&] { return listed.size() == 3; });
    Mp::RoomListReceived -= onList;
    ASSERT_TRUE(gotList);
    EXPECT_TRUE(Has(Printed(readout), "Room list: 3 rooms"));
    const auto roomNamed = [&](const std::string& name) {
        for (const auto& room : listed)
            if (room.Name.ToString() == name) return RuntimeRoom(std::make_shared<Data::DataTypes::Lobby::RoomData>(room));
        ADD_FAILURE() << "no room " << name;
        return RuntimeRoom();
    };

    // A full room, and a protected one with a wrong password, are refused; the game stays in the lobby.
    RuntimeRoom full = roomNamed("Drew alone");
    Menu::JoinRoomEvent.Call(full);
    ASSERT_TRUE(StepUntil([&] { return heard.Count("LocalPlayerJoinedRoomFailed") == 1; }));
    RuntimeRoom locked = roomNamed("Erin's club");
    locked.Password = "guess";
    Menu::JoinRoomEvent.Call(locked);
    ASSERT_TRUE(StepUntil([&] { return heard.Count("LocalPlayerJoinedRoomFailed") == 2; }));
    EXPECT_EQ(Room().RoomId, -1);
    EXPECT_TRUE(Room().RuntimePlayers.empty());
    EXPECT_EQ(log().Count("Error: "), 2) << "the server's reasons are logged";

    // The empty room stands for the room picked in the list.
    RuntimeRoom picked = roomNamed("Blake's yard");
    Menu::JoinPanelOnRoomSelected.Call(picked);
    RuntimeRoom none;
    Menu::JoinRoomEvent.Call(none);
    EXPECT_TRUE(log().Contains("Room Id can not be less then zero!"));
    ASSERT_TRUE(StepUntil([&] { return Room().RoomId == blake.RoomId() && Room().RuntimePlayers.size() == 2; }));
    StepSeconds(0.5);
    ASSERT_EQ(Room().PlayerList->Count(), 2);
    ASSERT_EQ(Room().RuntimePlayers.size(), 2u);
    EXPECT_EQ(Room().MasterId, blake.ConnectionId());
    EXPECT_TRUE(PlayerOf(blake.ConnectionId())->IsMaster);
    EXPECT_FALSE(PlayerOf(LocalId())->IsMaster);
    EXPECT_FALSE(Network().LocalRuntimePlayer.IsMaster);
    EXPECT_EQ(Network().LocalClientData->RoomId, blake.RoomId());

    // The master's start sets this game's sky to the master's clock and starts the online free drive.
    Data::Message::StartRoomMessage start(blake.RoomId(), Data::DataTypes::RoomTime(7.5f, 3, 4, 2031));
    blake.Send(start);
    ASSERT_TRUE(StepUntil([&] { return heard.Count("RoomStartedEvent") == 1; }));
    EXPECT_TRUE(Jov::GameManager::Instance->onlineMode);
    EXPECT_EQ(Sky().Cycle, (platform::sky::SkyCycle{7.5f, 3, 4, 2031}));
    ASSERT_EQ(heard.stablePlayerLists.size(), 1u);
    EXPECT_EQ(heard.stablePlayerLists[0], std::vector<std::string>{blake.PlayFabId()});
    EXPECT_TRUE(Has(Printed(readout), "Online start: room " + std::to_string(blake.RoomId()) + ", time 07:30"));

    // The backend names Blake's truck and driver; they are merged by backend id, then the spawn follows.
    ASSERT_TRUE(StepUntil([&] { return heard.Count("ShowGameplayMultiplayerTruckCharacter") == 1; }, 60 * 10));
    const RuntimePlayer* merged = PlayerOf(blake.ConnectionId());
    ASSERT_NE(merged, nullptr);
    EXPECT_FALSE(merged->TruckInstanceId.empty());
    EXPECT_FALSE(merged->CharacterInstanceId.empty());
    EXPECT_EQ(std::count_if(Room().RuntimePlayers.begin(), Room().RuntimePlayers.end(),
                            [&](const RuntimePlayer& p) { return p.PlayFabId == blake.PlayFabId(); }),
              1);
    EXPECT_TRUE(StepUntil([&] { return heard.Count("StartFreeDrive") == 1; })) << "the free-drive routine ran";
}

TEST_F(NetworkRoomManagerTest, AsMasterTheGameStartsWithItsOwnSkyAndStopsTheMenusTweens) {
    ConnectAndShakeHands();
    ScriptedPeer& blake = NamedPeer("Blake");
    HeardEvents heard;
    RuntimeRoom record;
    record.RoomName = "Convoy";
    record.MaximumPlayerCount = 8;
    CreateRoom(record);
    blake.JoinRoom(Room().RoomId);
    ASSERT_TRUE(StepUntil([&] { return PlayerOf(blake.ConnectionId()) != nullptr; }));

    Sky().Cycle = {15.25f, 9, 6, 2030};
    float tweened = 0;
    engine::Tween::Value(0, 100, 60, [&](float value) { tweened = value; });
    StepSeconds(0.5);
    Menu::StartRoomEvent.Call();
    EXPECT_FALSE(Jov::GameManager::Instance->onlineMode) << "the master starts only when its start comes back";
    ASSERT_TRUE(StepUntil([&] { return heard.Count("RoomStartedEvent") == 1; }));
    EXPECT_TRUE(Jov::GameManager::Instance->onlineMode);
    const float stopped = tweened;
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 100);
    StepSeconds(0.5);
    EXPECT_EQ(tweened, stopped) << "killed where it stood, not completed";

    const auto echoed = Last<Data::Message::StartRoomMessage>(blake);
    ASSERT_NE(echoed, nullptr);
    EXPECT_EQ(echoed->RoomId, Room().RoomId);
    EXPECT_FLOAT_EQ(echoed->RoomTime.Time, 15.25f);
    EXPECT_EQ(echoed->RoomTime.Day, 9);
    EXPECT_EQ(echoed->RoomTime.Month, 6);
    EXPECT_EQ(echoed->RoomTime.Year, 2030);
    ASSERT_EQ(heard.stablePlayerLists.size(), 1u);
    EXPECT_EQ(heard.stablePlayerLists[0], std::vector<std::string>{blake.PlayFabId()}) << "never itself";
    ASSERT_TRUE(StepUntil([&] { return heard.Count("ShowGameplayMultiplayerTruckCharacter") == 1; }, 60 * 10));
    EXPECT_FALSE(PlayerOf(blake.ConnectionId())->TruckInstanceId.empty());
    EXPECT_TRUE(StepUntil([&] { return heard.Count("StartFreeDrive") == 1; }));
}

TEST_F(NetworkRoomManagerTest, AMasterAloneStartsOnlineWithNobodyToAskAbout) {
    ConnectAndShakeHands();
    HeardEvents heard;
    RuntimeRoom record;
    record.MaximumPlayerCount = 2;
    CreateRoom(record);
    Menu::StartRoomEvent.Call();
    ASSERT_TRUE(StepUntil([&] { return heard.Count("RoomStartedEvent") == 1; }));
    EXPECT_TRUE(Jov::GameManager::Instance->onlineMode);
    ASSERT_EQ(heard.stablePlayerLists.size(), 1u);
    EXPECT_TRUE(heard.stablePlayerLists[0].empty());
    EXPECT_TRUE(StepUntil([&] { return heard.Count("StartFreeDrive") == 1; }));
    StepSeconds(2);
    EXPECT_EQ(heard.Count("ShowGameplayMultiplayerTruckCharacter"), 0) << "no answer, no spawn";
}

// What another server might send, raised on the hubs as the client module would.
TEST_F(NetworkRoomManagerTest, StrayRecordsStartsAndAnnouncementsNeverReachTheRoom) {
    ConnectAndShakeHands();
    HeardEvents heard;
    const auto lobbyPlayer = [](int id) {
        auto client = std::make_shared<ClientData>("Lobby " + std::to_string(id), id, "PF" + std::to_string(id), 0);
        client->RoomId = -1;
        return client;
    };
    const auto raiseLobbyRecords = [&] {
        ClientEventHandler::OnConnectedClientsReceived.Call(std::make_shared<Data::Message::ConnectedClientsBroadcast>(
            Data::DataTypes::ClientDataList({lobbyPlayer(901), lobbyPlayer(902)})));
        ClientEventHandler::OnPlayerJoinedRoomBroadcastReceived.Call(
            std::make_shared<Data::Message::PlayerJoinedRoomBroadcast>(lobbyPlayer(903)));
        ClientEventHandler::OnGetClientResponseReceived.Call(
            std::make_shared<Data::Message::Response::GetClientDataResponse>(lobbyPlayer(904)));
        Step(10);
    };

    // In the lobby, then in a new room: only the local player is ever listed. A confirmation that no request
    // is waiting for changes nothing.
    raiseLobbyRecords();
    Data::Message::Response::Lobby::CreateRoomResponse stray(7, 0, true);
    Mp::LocalPlayerCreatedRoom.Call(stray);
    EXPECT_EQ(Room().RoomId, -1);
    EXPECT_EQ(Room().PlayerList->Count(), 0);
    EXPECT_TRUE(Room().RuntimePlayers.empty());
    EXPECT_EQ(heard.Count("LocalPlayerJoinedRoom"), 0);
    RuntimeRoom record;
    record.MaximumPlayerCount = 4;
    CreateRoom(record);
    const int roomId = Room().RoomId;
    raiseLobbyRecords();
    ASSERT_EQ(Room().PlayerList->Count(), 1);
    ASSERT_EQ(Room().RuntimePlayers.size(), 1u);
    EXPECT_EQ(Network().NetworkPlayers.count(903), 0u);

    // Announcements of players in static rooms: one backend request for another player, none for itself or in
    // a room without the flag.
    const auto announce = [&](int id, const std::string& playFabId) {
        ClientEventHandler::OnSpawnPlayerReceived.Call(std::make_shared<Data::Message::SpawnPlayerMessage>(
            roomId, id, 1, Data::DataTypes::ByteString(playFabId), Data::DataTypes::ByteString("Guest")));
    };
    announce(905, "PF905");
    EXPECT_TRUE(heard.stablePlayerLists.empty()) << "not a static room";
    Room().IsStatic = true;
    announce(LocalId(), Network().LocalClientData->PlayFabId.ToString());
    EXPECT_TRUE(heard.stablePlayerLists.empty()) << "the local player";
    announce(905, "PF905");
    ASSERT_EQ(heard.stablePlayerLists.size(), 1u);
    EXPECT_EQ(heard.stablePlayerLists[0], std::vector<std::string>{"PF905"});

    // The answer merges by backend id: a player not in the room is skipped, one named twice keeps the later.
    auto client = std::make_shared<ClientData>("Guest", 905, "PF905", 3);
    client->RoomId = roomId;
    Room().PlayerList->Add(client);
    std::vector<RuntimePlayer> answer(3);
    answer[0].PlayFabId = "PF905";
    answer[0].TruckInstanceId = "truck-first";
    answer[1].PlayFabId = "PF-elsewhere";
    answer[2].PlayFabId = "PF905";
    answer[2].TruckInstanceId = "truck-later";
    Jov::Events::PlayFab::OnOnlinePlayer.Call(answer);
    EXPECT_EQ(heard.Count("ShowGameplayMultiplayerTruckCharacter"), 1);
    const RuntimePlayer* guest = PlayerOf(905);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->TruckInstanceId, "truck-later");
    EXPECT_EQ(guest->ActorNumber, 3);
    EXPECT_EQ(Room().RuntimePlayers.size(), 1u) << "the spawner's request takes the local player out";
    EXPECT_EQ(PlayerOf(LocalId()), nullptr);
    std::vector<RuntimePlayer> empty;
    Jov::Events::PlayFab::OnOnlinePlayer.Call(empty);
    EXPECT_EQ(heard.Count("ShowGameplayMultiplayerTruckCharacter"), 2) << "also for an empty answer";

    // After leaving, that room's start starts nothing.
    Menu::CancelMultiplayerCreatePanel.Call();
    ClientEventHandler::OnStartRoomMessageReceived.Call(
        std::make_shared<Data::Message::StartRoomMessage>(roomId, Data::DataTypes::RoomTime(3, 1, 1, 2020)));
    StepSeconds(1);
    EXPECT_EQ(heard.Count("RoomStartedEvent"), 0);
    EXPECT_FALSE(Jov::GameManager::Instance->onlineMode);
    EXPECT_TRUE(log().Contains("StartGameMessage received! " + std::to_string(roomId)));

    // A room time the sky clock could not run from, as another player's game might send it, leaves the sky.
    const platform::sky::SkyCycle kept{10.5f, 2, 3, 2029};
    const Data::DataTypes::RoomTime unusable[] = {
        {25.f, 2, 3, 2029}, {-1.f, 2, 3, 2029}, {std::nanf(""), 2, 3, 2029}, {8.f, 30, 2, 2029}, {8.f, 1, 13, 2029},
        {8.f, 1, 1, 0},
    };
    for (const auto& time : unusable) {
        Sky().Cycle = kept;
        Jov::GameManager::Instance->SetTime(time);
        EXPECT_EQ(Sky().Cycle, kept) << time.Time << " " << time.Day << "." << time.Month << "." << time.Year;
    }
    Jov::GameManager::Instance->SetTime({24.f, 29, 2, 2028});
    EXPECT_EQ(Sky().Cycle, (platform::sky::SkyCycle{24.f, 29, 2, 2028}));
}

}  // namespace
