/*
 * Checks what the friends part sends, how it drives the waiting overlay and what it writes to the
 * log. One test swaps the service for a recording transport that hands over another player's
 * private data, to show that this text stays out of the log. The others use the fixture's service
 * and look at the failure path and the cloud function call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Azure.h"
#include "backend/PF_Friends.h"
#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "backend/support/RecordingTransport.h"

namespace {

using platform::backend::Json;
using platform::backend::PlayFabSdk;

// What a service that shared more than it should would hand over for another player's user data.
constexpr const char* kPrivateValue = "{\"secret\":\"the other player's own text\"}";

class FriendsTest : public backend_testing::PlayerClientFixture {
protected:
    // Answers every call with an empty success, and another player's user data with a private record.
    std::shared_ptr<backend_testing::RecordingTransport> SharingTransport() {
        // Installed after the fixture has signed in, so the recorded calls are those of the test
        // alone.
        auto transport = std::make_shared<backend_testing::RecordingTransport>();
        transport->answer = [](const platform::backend::WireCall& call) {
            if (call.call != "GetUserData") return Json::object();
            return Json{{"Data", {{"GeneralProfile", {{"Value", kPrivateValue}, {"UpdatedAt", ""}, {"Public", false}}}}}};
        };
        PlayFabSdk::Current().SetTransport(transport);
        return transport;
    }
    std::vector<std::string> CallNames(const backend_testing::RecordingTransport& transport) const {
        std::vector<std::string> names;
        for (const auto& call : transport.calls) names.push_back(call.call);
        return names;
    }
};

TEST_F(FriendsTest, ARemovalReadsTheRemovedPlayersDataAndLogsOnlyItsKeysAndSizes) {
    const auto transport = SharingTransport();
    const Calls heardNow = Answered([&] { manager->pfFriends.RemoveFriendWithPlayFabId("OTHERPLAYER"); });
    EXPECT_EQ(CallNames(*transport), (std::vector<std::string>{"RemoveFriend", "GetUserData"}));
    EXPECT_EQ(transport->calls.back().body["PlayFabId"], "OTHERPLAYER");
    // The first close(true) belongs to the removal and the second to the read that follows it; a
    // single close(false) ends both.
    EXPECT_EQ(heardNow, (Calls{"close(true)", "close(true)", "close(false)"})) << "the overlay closes after the read";
    EXPECT_EQ(log().Count("the other player's own text"), 0);
    // The log may name the key and the length of its value. The length is computed from the
    // constant, so changing the text does not break the test.
    EXPECT_EQ(log().Count("GetUserData: GeneralProfile (" + std::to_string(std::string(kPrivateValue).size()) +
                          " characters)"),
              1);
}

TEST_F(FriendsTest, AFailedRemovalReportsTheErrorReadsNothingAndLeavesTheOverlay) {
    // Counted before the removal, because earlier calls may already have read user data. What
    // matters is that the number does not grow.
    const int reads = PlayFabSdk::Current().CallCount("GetUserData");
    PlayFabSdk::Current().FailNextCall("RemoveFriend", platform::backend::PlayFabError{});
    const Calls heardNow = Answered([&] { manager->pfFriends.RemoveFriendWithPlayFabId(playerId); });
    // No close(false) follows the error, so a failed removal does not itself end the overlay.
    EXPECT_EQ(heardNow, (Calls{"close(true)", "error"}));
    EXPECT_EQ(PlayFabSdk::Current().CallCount("GetUserData"), reads);
}

TEST_F(FriendsTest, TheAddFriendFunctionGoesWithoutAParameterAndClosesTheOverlay) {
    const int ran = Ran("FriendAddFunction");
    const Calls heardNow = Answered([&] { manager->pfAzure.AddFriend("instance", "item"); });
    // Compared with the count taken before, so exactly one run comes from this call.
    EXPECT_EQ(Ran("FriendAddFunction"), ran + 1);
    EXPECT_EQ(heardNow, (Calls{"close(true)", "close(false)"}));
}

}  // namespace
