// Friends (a one-way list per player) and push-token registration.
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"

namespace platform::backend::service {
namespace {

// Upper bounds handed to RequireString, so an overlong id or token is refused before it reaches a
// query.
constexpr std::size_t kMaxPlayerIdLength = 64;
constexpr std::size_t kMaxDeviceTokenLength = 4096;

// Shared by AddFriend and RemoveFriend so that both refuse the same ids. It checks only the form
// of the id, not whether such a player exists.
std::string FriendId(const Json& body) {
    std::string id = RequireString(body, "FriendPlayFabId", kMaxPlayerIdLength);
    if (id.empty()) Refuse(ErrorCode::InvalidParams, "FriendPlayFabId is empty");
    return id;
}

// Names come from the players table at the time of the call, so a friend's new display name shows
// up without touching the friends rows.
Json GetFriendsList(CallContext& ctx, const Json&) {
    // Oldest first; rows added in the same millisecond keep the order they were added in.
    auto rows = ctx.db.Prepare(
        "SELECT f.friend_id, p.display_name FROM friends f JOIN players p ON p.player_id = f.friend_id "
        "WHERE f.player_id = ? ORDER BY f.created_at, f.rowid");
    rows.Bind(1, ctx.playerId);
    // Starts as an array so that a player without friends gets an empty list and not null.
    Json friends = Json::array();
    while (rows.Step()) friends.push_back({{"PlayFabId", rows.Text(0)}, {"DisplayName", rows.Text(1)}});
    return {{"Friends", std::move(friends)}};
}

Json AddFriend(CallContext& ctx, const Json& body) {
    const std::string friendId = FriendId(body);
    if (friendId == ctx.playerId) Refuse(ErrorCode::InvalidParams, "a player cannot befriend themselves");
    {
        // The block ends the statement's lifetime before the next query is prepared; the same goes
        // for the block below.
        auto player = ctx.db.Prepare("SELECT 1 FROM players WHERE player_id = ?");
        player.Bind(1, friendId);
        if (!player.Step()) Refuse(ErrorCode::AccountNotFound, "unknown player");
    }
    {
        auto listed = ctx.db.Prepare("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?");
        listed.BindAll(ctx.playerId, friendId);
        // Checked ahead of the insert because the pair is the table's primary key: a duplicate
        // would otherwise surface as a storage error instead of FriendAlreadyExists.
        if (listed.Step()) Refuse(ErrorCode::FriendAlreadyExists, "already a friend");
    }
    // Writes one direction only. If A adds B, B's own list stays as it was.
    ctx.db.Prepare("INSERT INTO friends(player_id, friend_id, created_at) VALUES(?, ?, ?)")
        .BindAll(ctx.playerId, friendId, ctx.now)
        .Run();
    return Json::object();
}

// Removing someone who is not on the list deletes no row and still succeeds, so a repeated request
// does no harm.
Json RemoveFriend(CallContext& ctx, const Json& body) {
    const std::string friendId = FriendId(body);
    ctx.db.Prepare("DELETE FROM friends WHERE player_id = ? AND friend_id = ?").BindAll(ctx.playerId, friendId).Run();
    return Json::object();
}

// Keeps the device's token for the caller; one per platform, the newest winning. Nothing is sent: there is no
// push service behind this build.
Json RegisterPushToken(CallContext& ctx, const Json& body, const char* platform) {
    const std::string token = RequireString(body, "DeviceToken", kMaxDeviceTokenLength);
    if (token.empty()) Refuse(ErrorCode::InvalidParams, "DeviceToken is empty");
    // The key is (player_id, platform), so registering again for the same platform replaces the
    // token and its time, while the player's row for the other platform is kept.
    ctx.db.Prepare(
          "INSERT INTO push_tokens(player_id, platform, token, updated_at) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(player_id, platform) DO UPDATE SET token = excluded.token, updated_at = excluded.updated_at")
        .BindAll(ctx.playerId, platform, token, ctx.now)
        .Run();
    return Json::object();
}

// The platform text is fixed here and in the iOS call below, never taken from the request, so only
// these two values reach the table.
Json AndroidDevicePushNotificationRegistration(CallContext& ctx, const Json& body) {
    return RegisterPushToken(ctx, body, "android");
}

Json RegisterForIOSPushNotification(CallContext& ctx, const Json& body) {
    return RegisterPushToken(ctx, body, "ios");
}

}  // namespace

void RegisterSocialCalls(BackendService& service) {
    service.Register("GetFriendsList", {GetFriendsList});
    service.Register("AddFriend", {AddFriend});
    service.Register("RemoveFriend", {RemoveFriend});
    service.Register("AndroidDevicePushNotificationRegistration", {AndroidDevicePushNotificationRegistration});
    service.Register("RegisterForIOSPushNotification", {RegisterForIOSPushNotification});
}

}  // namespace platform::backend::service
