#include <gtest/gtest.h>

#include "multiplayer/RuntimePlayer.h"

namespace {

using TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;

// The lobby tells an unassigned player by these marks; a record built without arguments must carry them.
TEST(RuntimePlayerTest, ANewRecordHasNoConnectionOrActorAndIsNeitherMasterNorReady) {
    const RuntimePlayer player;
    EXPECT_EQ(player.ConnectionId, -1);
    EXPECT_EQ(player.ActorNumber, -1);
    EXPECT_FALSE(player.IsMaster);
    EXPECT_FALSE(player.IsReady);
    EXPECT_TRUE(player.PlayFabId.empty() && player.DisplayName.empty() && player.TruckInstanceId.empty() &&
                player.CharacterInstanceId.empty());
}

}  // namespace
