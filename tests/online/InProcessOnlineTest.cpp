// The game, the in-process game server and scripted peers in one process.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "net/client/ClientEventHandler.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/types/NetworkEntityData.h"
#include "support/online/OnlineGameTest.h"

namespace {

namespace Data = TorvenNet::Data;
using TorvenNet::Client::ClientEventHandler;
using Channel = platform::transport::KcpChannel;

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
    GameClient().Connect("127.0.0.1", Server().LocalPort());
    ASSERT_TRUE(StepUntil([&] { return first.ConnectionId() >= 0 && second.ConnectionId() >= 0 && !idsHeard.empty(); }));

    // The game says who it is and makes a room; the first peer joins it, the second stays in the lobby.
    Data::Message::Request::ConnectionSuccessMessage hello("GAME-PLAYER", "Alex");
    GameSends(hello);
    Data::Message::Request::Lobby::CreateRoomRequest create("Convoy", "", 8, Data::DataTypes::Lobby::RoomType::FreeRoam);
    GameSends(create);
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
