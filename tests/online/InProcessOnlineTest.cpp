// The game, the in-process game server and scripted peers in one process.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/types/NetworkEntityData.h"
#include "support/online/OnlineGameTest.h"

namespace {

namespace Data = TorvenNet::Data;
using TorvenNet::Client::ClientEventHandler;
using Channel = platform::transport::KcpChannel;
using TorvenNet_::Management::General::NetworkManager;

class InProcessOnlineTest : public online_testing::OnlineGameTest {};

// The hubs are the game's alone: each peer talks to the server over its own connection, so what the server
// says to a peer never reaches them, and what a peer sends reaches the game only as the server relays it,
// under the peer's real connection id.
TEST_F(InProcessOnlineTest, TheGameAndTwoPeersAreThreePlayersAndTheHubsHearOnlyTheGame) {
    std::vector<std::int32_t> idsHeard;
    Listen(ClientEventHandler::OnConnectionIdReceived,
           [&](std::shared_ptr<Data::Message::ConnectionIdMessage> message) {
               idsHeard.push_back(message->ClientData->ConnectionId);
           });
    std::int32_t room = -1;
    Listen(ClientEventHandler::OnCreateRoomResponseReceived,
           [&](std::shared_ptr<Data::Message::Response::Lobby::CreateRoomResponse> message) {
               if (message->Success) room = message->RoomID;
           });
    std::vector<std::shared_ptr<Data::DataTypes::NetworkEntityData>> states;
    Listen(ClientEventHandler::OnNetworkEntityReceived,
           [&](std::shared_ptr<Data::DataTypes::NetworkEntityData> state) { states.push_back(std::move(state)); });

    online_testing::ScriptedPeer& first = AddPeer("Peer One");
    online_testing::ScriptedPeer& second = AddPeer("Peer Two");
    Jov::Events::UIMenu::ShowOnlinePanel.Call();
    auto* network = NetworkManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return first.ConnectionId() >= 0 && second.ConnectionId() >= 0 && network->LocalPlayer; }));

    // The game has said who it is; it makes a room, the first peer joins it, the second stays in the lobby.
    Data::Message::Request::Lobby::CreateRoomRequest create("Convoy", "", 8, Data::DataTypes::Lobby::RoomType::FreeRoam);
    network->Send(create);
    first.SayHello();
    second.SayHello();
    ASSERT_TRUE(StepUntil([&] { return room >= 0; }));
    first.JoinRoom(room);
    ASSERT_TRUE(StepUntil([&] { return first.RoomId() == room; }));

    // The peer's truck, sent under a connection id it made up.
    Data::DataTypes::NetworkEntityData truck(0, room, Data::DataTypes::EntityDataType::Car,
                                             Data::DataTypes::TransformData({4, 5, 6}, {0, 0, 0, 1}, 0));
    first.Send(truck, Channel::Unreliable);
    ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
    EXPECT_EQ(states.front()->ConnectionId, first.ConnectionId());

    ASSERT_EQ(idsHeard.size(), 1u) << "a peer's connection id reached the game's hubs";
    EXPECT_EQ((std::set<std::int32_t>{idsHeard.front(), first.ConnectionId(), second.ConnectionId()}).size(), 3u);
    EXPECT_EQ(Server().Game().ConnectionCount(), 3u);
    EXPECT_NE(Seen().find("Menu scene loaded"), std::string::npos) << Seen();
}

}  // namespace
