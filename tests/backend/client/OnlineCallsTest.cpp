/*
 * Drives the calls a client makes about other players in a room, plus the violation check, against
 * a service that holds real profiles for them. The fixture creates two further players and then
 * signs its own player in again. The tests raise the multiplayer events, or call the test entry,
 * and read the result from what the listener heard: the order of events, the number of players and
 * their trucks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Azure_Test.h"
#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "models/online/RandomPlayer.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "models/profile/ViolationCount.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

// The client's player with two more players on the service, each holding the starter truck of a new profile.
class OnlineCallsTest : public backend_testing::PlayerClientFixture {
protected:
    // The truck is the instance id read back from the service, which the tests compare with what
    // the client is told.
    struct Other {
        std::string id;
        std::string truck;
    };

    void SetUp() override {
        PlayerClientFixture::SetUp();
        for (const char* device : {"online-first", "online-second"}) {
            Other other;
            // Signing in changes the player for whom Run and ItemsOfClass work, so the profile is
            // created and its truck read before the next device signs in.
            other.id = SignIn(device);
            M::ProfileDataDefaultRequest create;
            create.CharacterItemId = "character_male_000";
            create.profileGeneral->ProfileState = M::ProfileState::Create;
            create.profileGeneral->CharacterId = "character_male_000";
            Run("ProfileCreateFunction", backend_testing::Wire(create));
            const auto trucks = ItemsOfClass("Truck");
            ASSERT_FALSE(trucks.empty());
            other.truck = trucks.front().ItemInstanceId;
            others.push_back(other);
        }
        SignIn("client-player");  // the fixture's own player again
    }

    std::vector<M::RandomPlayer> Listed(const std::vector<std::string>& ids) const {
        std::vector<M::RandomPlayer> players;
        // Just the id is given, so the trucks and characters checked later have to come from the
        // answer.
        for (const std::string& id : ids) players.emplace_back(id, "");
        return players;
    }

    std::vector<Other> others;
};

TEST_F(OnlineCallsTest, TheRoomsPlayersComeBackReadyInTheAnswersOrderWithTheirSelectedTrucks) {
    const std::string first = others[0].id, second = others[1].id;
    // The first player is listed twice on purpose: three entries go in and three come back, so
    // repeats are neither merged nor reordered.
    auto players = Listed({first, second, first});
    const Calls heardNow = Answered([&] { Jov::Events::Multiplayer::StablePlayerList.Call(0, 1, players); });
    EXPECT_EQ(heardNow, Calls{"onlinePlayer(3)"});
    ASSERT_EQ(heard->onlinePlayers.size(), 3u);
    const std::vector<Other> expected = {others[0], others[1], others[0]};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& player = heard->onlinePlayers[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(player.PlayFabId, expected[i].id);
        EXPECT_EQ(player.TruckInstanceId, expected[i].truck);
        EXPECT_FALSE(player.CharacterInstanceId.empty());
        EXPECT_TRUE(player.IsReady);
        EXPECT_FALSE(player.IsMaster);
        EXPECT_EQ(player.ConnectionId, 0);
        EXPECT_EQ(player.ActorNumber, -1);
    }
}

TEST_F(OnlineCallsTest, AnEmptyRoomSendsNothingAndARefusedOneStillGetsAnEmptyAnswer) {
    std::vector<M::RandomPlayer> none;
    // With no ids there is nothing to look up, and the client does not raise an empty answer
    // itself either.
    EXPECT_EQ(Sent([&] { Jov::Events::Multiplayer::StablePlayerList.Call(0, 1, none); }), 0);
    Settle();
    EXPECT_EQ(heard->Count("onlinePlayer(0)"), 0);

    // One valid id repeated: three entries with a repeat are accepted in the test above, so it is
    // the length of 17 that is refused.
    auto tooMany = Listed(std::vector<std::string>(17, others[0].id));
    const Calls heardNow = Answered([&] { Jov::Events::Multiplayer::StablePlayerList.Call(0, 1, tooMany); });
    ASSERT_EQ(heardNow.size(), 2u) << testing::PrintToString(heardNow);
    // A search limited to position 0 tests for the prefix, which leaves the kind of error open.
    // The empty player list comes after the error.
    EXPECT_EQ(heardNow[0].rfind("contextError(", 0), 0u);
    EXPECT_EQ(heardNow[1], "onlinePlayer(0)");
}

TEST_F(OnlineCallsTest, ATruckLookAnswerNamesItsPlayerAndClosesTheOverlayLast) {
    const Calls heardNow = Answered([&] {
        // No character instance is named, yet the answer still raises the character event, and
        // before the truck event.
        Jov::Events::SpawnMultiplayer::MultiplayerTruckCharacter.Call(others[1].id, others[1].truck, "");
    });
    EXPECT_EQ(heardNow, (Calls{"multiplayerCharacter(" + others[1].id + ")", "multiplayerTruck(" + others[1].id + ")",
                               "close(false)"}));
    EXPECT_EQ(log().Count("MultiplayerTruckCharacterData: 0 "), 1);
}

TEST_F(OnlineCallsTest, TheViolationTestEntryChecksItsTwoZeroRecords) {
    // Taken beforehand and compared as a difference, so earlier runs of the function do not
    // matter.
    const int ran = Ran("CheckViolationFunction");
    heard->violations.clear();
    Answered([] { Jov::PF::Azure_Test::ViolationCheckTest(); });
    EXPECT_EQ(Ran("CheckViolationFunction"), ran + 1);
    // The entry sends two records but the answer is announced once, with the three counts at zero.
    ASSERT_EQ(heard->violations.size(), 1u);
    EXPECT_EQ(heard->violations[0].RedLightViolationCount, 0);
    EXPECT_EQ(heard->violations[0].AccidentViolationCount, 0);
    EXPECT_EQ(heard->violations[0].HighSpeedViolationCount, 0);
}

}  // namespace
