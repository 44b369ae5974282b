/*
 * Builds a room from a wire record and checks who becomes master, what each runtime player takes
 * over and what stays shared. One helper makes the wire clients, so a connection id fixes the
 * actor number and a name fixes the PlayFab id. The last test goes through the conversions between
 * wire and runtime players, then the comparer that goes by connection id alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "multiplayer/ClientDataConnectionIdEqualityComparer.h"
#include "multiplayer/NetworkLobbyExtensions.h"
#include "multiplayer/RuntimeRoom.h"
#include "net/data/types/lobby/RoomData.h"

namespace {

namespace Data = TorvenNet::Data::DataTypes;
using TorvenNet_::Management::Lobby::NetworkLobbyExtensions;
using TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;
using TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;

std::shared_ptr<Data::ClientData> Client(int id, const char* name, bool ready) {
    auto client = std::make_shared<Data::ClientData>(name, id, std::string("PF-") + name, id + 10);
    client->IsReady = ready;
    return client;
}

TEST(RuntimeRoomTest, ARoomFromAWireRecordSharesItsListAndMakesTheFirstClientTheOnlyMaster) {
    // The root player's id, 9, is also Casey's connection id, so a room that took the root player
    // would report 9 here and mark Casey as master.
    auto wire = std::make_shared<Data::Lobby::RoomData>(4, "Convoy", "secret", 8, false, Data::Lobby::RoomType::FreeRoam,
                                                        9, false, false);
    wire->Clients.Add(Client(3, "Alex", true));
    wire->Clients.Add(Client(5, "Blake", true));
    wire->Clients.Add(Client(9, "Casey", false));
    const RuntimeRoom room(wire);

    EXPECT_EQ(room.RoomId, 4);
    EXPECT_EQ(room.RoomName, "Convoy");
    EXPECT_EQ(room.Password, "secret");
    EXPECT_EQ(room.MasterId, 3) << "the first client, not the root player";
    ASSERT_EQ(room.RuntimePlayers.size(), 3u);
    for (const RuntimePlayer& player : room.RuntimePlayers) {
        EXPECT_EQ(player.IsMaster, player.ConnectionId == 3) << player.DisplayName;
        // Alex and Blake are ready on the wire, so false here means the flag was reset, not
        // copied.
        EXPECT_FALSE(player.IsReady) << player.DisplayName;
        EXPECT_TRUE(player.TruckInstanceId.empty() && player.CharacterInstanceId.empty());
    }
    // Added through the room and counted through the wire record: 3 + 1 = 4 holds only if both
    // point at the same list.
    room.PlayerList->Add(Client(11, "Drew", false));
    EXPECT_EQ(wire->Clients.Count(), 4) << "one list";
}

TEST(RuntimeRoomTest, ARoomRecordWithoutClientsTakesItsRootPlayerAsMaster) {
    const RuntimeRoom room(std::make_shared<Data::Lobby::RoomData>(2, "Empty", "", 4, false,
                                                                   Data::Lobby::RoomType::TruckRoom, 17, false, false));
    // With no first client to take, the master id falls back to the root player's 17, though no
    // runtime player carries it.
    EXPECT_EQ(room.MasterId, 17);
    EXPECT_TRUE(room.RuntimePlayers.empty());
    const RuntimeRoom none;
    EXPECT_EQ(none.RoomId, -1);
    EXPECT_EQ(none.RoomType, Data::Lobby::RoomType::TruckRoom);
}

TEST(RuntimeRoomTest, ConversionsAndTheConnectionIdComparer) {
    const auto empty = NetworkLobbyExtensions::ToClientData(RuntimePlayer());
    EXPECT_EQ(empty->ConnectionId, -1);
    EXPECT_EQ(empty->ActorNumber, -1);
    EXPECT_EQ(empty->RoomId, -1);
    EXPECT_TRUE(empty->DisplayName.ToString().empty() && empty->PlayFabId.ToString().empty());
    EXPECT_FALSE(empty->IsReady);
    const RuntimePlayer fromWire = NetworkLobbyExtensions::ToRuntimePlayer(*Client(5, "Blake", true));
    EXPECT_EQ(fromWire.PlayFabId, "PF-Blake");
    EXPECT_FALSE(fromWire.IsReady) << "the wire record's ready flag is not taken over";

    const TorvenNet_::Helper::ClientDataConnectionIdEqualityComparer same;
    const auto a = Client(5, "Alex", false);
    const auto b = Client(5, "Blake", true);
    EXPECT_TRUE(same(a, b));
    // The one-argument call is the hash. Equal clients must hash alike, or a hashed container
    // would miss one when looking for the other; a and b differ in name and ready flag.
    EXPECT_EQ(same(a), same(b));
    EXPECT_FALSE(same(a, Client(6, "Alex", false)));
    EXPECT_FALSE(same(a, nullptr));
    EXPECT_TRUE(same(nullptr, nullptr));
}

}  // namespace
