/*
 * Exercises the friend-list and push-token calls of the backend service for signed-in players. A
 * player exists once a device has signed in, and the ticket from that sign-in identifies the
 * player in the calls that follow. Friend lists are read back through the service, while push
 * tokens are read from its database table. Time moves only when a test advances the fixture's
 * clock, so additions made between two advances share one timestamp.
 */
#include <gtest/gtest.h>

#include "platform/backend/service/Database.h"
#include "support/backend/BackendFixture.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;

class SocialCallsTest : public ServiceFixture {
protected:
    std::string SignInNamed(const std::string& device, const std::string& name) {
        const std::string ticket = SignIn(device);
        Ok(ticket, "UpdateUserTitleDisplayName", {{"DisplayName", name}});
        return ticket;
    }
    Json Friends(const std::string& ticket) {
        const Json flags = {{"IncludeFacebookFriends", true}, {"IncludeSteamFriends", true}};
        return Ok(ticket, "GetFriendsList", flags)["Friends"];
    }
    Json Befriend(const std::string& id) { return {{"FriendPlayFabId", id}}; }
    // Returns (platform, token) pairs for one player straight from the table. Sorting by platform
    // makes the order fixed, so tests can compare whole lists and index into them.
    std::vector<std::pair<std::string, std::string>> PushTokens(const std::string& ticket) {
        auto rows =
            service().db().Prepare("SELECT platform, token FROM push_tokens WHERE player_id = ? ORDER BY platform");
        rows.Bind(1, PlayerIdOf(ticket));
        std::vector<std::pair<std::string, std::string>> tokens;
        while (rows.Step()) tokens.emplace_back(rows.Text(0), rows.Text(1));
        return tokens;
    }
};

TEST_F(SocialCallsTest, FriendsAreAddedOneWayAndRemovedIdempotently) {
    const std::string ann = SignInNamed("device-a", "Ann");
    const std::string bob = SignInNamed("device-b", "Bob");
    const std::string cem = SignInNamed("device-c", "Cem");
    const std::string bobId = PlayerIdOf(bob), cemId = PlayerIdOf(cem);

    // Cem is added before Bob on purpose: sorting by name or by sign-in order would put Bob first
    // and fail the comparison below.
    Ok(ann, "AddFriend", Befriend(cemId));
    Ok(ann, "AddFriend", Befriend(bobId));  // same millisecond: added order decides
    clock.Advance(10);
    EXPECT_EQ(Friends(ann), Json::parse(R"([{"PlayFabId":")" + cemId + R"(","DisplayName":"Cem"},
                                             {"PlayFabId":")" + bobId + R"(","DisplayName":"Bob"}])"));
    // Adding Bob to Ann's list must leave Bob's own list empty.
    EXPECT_EQ(Friends(bob), Json::array());

    struct Case {
        const char* what;
        Json body;
        int code;
    } refused[] = {
        {"self", Befriend(PlayerIdOf(ann)), 1000},
        {"already listed", Befriend(bobId), 1030},
        {"unknown player", Befriend("0123456789ABCDEF"), 1002},
        {"empty id", Befriend(""), 1000},
        {"no id", Json::object(), 1000},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorCodeOf(Call(ann, "AddFriend", c.body)), c.code);
    }
    // The refused additions must not have changed the list; it still holds just Cem and Bob.
    EXPECT_EQ(Friends(ann).size(), 2u);

    Ok(ann, "RemoveFriend", Befriend(cemId));
    // Removing someone already gone, or an id no player has, is treated as done rather than
    // refused.
    Ok(ann, "RemoveFriend", Befriend(cemId));
    Ok(ann, "RemoveFriend", Befriend("0123456789ABCDEF"));
    const Json left = Friends(ann);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["PlayFabId"], bobId);
    // A removed friend can be added again, and lands at the end.
    clock.Advance(10);
    Ok(ann, "AddFriend", Befriend(cemId));
    EXPECT_EQ(Friends(ann)[1]["PlayFabId"], cemId);
}

TEST_F(SocialCallsTest, PushTokensAreKeptPerPlatform) {
    const std::string ticket = SignIn("device-1");
    Ok(ticket, "AndroidDevicePushNotificationRegistration",
       {{"DeviceToken", "token-1"},
        {"SendPushNotificationConfirmation", true},
        {"ConfirmationMessage", "Push notifications registered successfully"}});
    // A second Android token replaces the first, so the table ends with one row per platform.
    Ok(ticket, "AndroidDevicePushNotificationRegistration", {{"DeviceToken", "token-2"}});
    Ok(ticket, "RegisterForIOSPushNotification", {{"DeviceToken", "apple-1"}});
    using Tokens = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(PushTokens(ticket), (Tokens{{"android", "token-2"}, {"ios", "apple-1"}}));

    for (const char* call : {"AndroidDevicePushNotificationRegistration", "RegisterForIOSPushNotification"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(ErrorCodeOf(Call(ticket, call, {{"DeviceToken", ""}})), 1000);
        // One character over the limit; 4096 is accepted further down.
        EXPECT_EQ(ErrorCodeOf(Call(ticket, call, {{"DeviceToken", std::string(4097, 'x')}})), 1000);
        EXPECT_EQ(ErrorCodeOf(Call(ticket, call, Json::object())), 1000);
        EXPECT_EQ(ErrorCodeOf(Call("", call, {{"DeviceToken", "t"}})), 1001);
    }
    Ok(ticket, "RegisterForIOSPushNotification", {{"DeviceToken", std::string(4096, 'y')}});
    // Index 1 is the iOS row, since "android" sorts before "ios".
    EXPECT_EQ(PushTokens(ticket)[1].second.size(), 4096u);
}

}  // namespace
