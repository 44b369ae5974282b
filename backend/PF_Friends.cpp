/*
 * Sends friend requests to the backend and writes each successful answer to the log. The start-up
 * read goes out directly, while the other operations pass through one helper that raises the
 * waiting event with true; the success callback that ends an operation raises it with false.
 * Removing a friend chains two requests, so its closing event comes from the second. Failures go
 * to the shared service-error handler.
 */
#include "backend/PF_Friends.h"

#include "backend/PF_Azure.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;

namespace {

// "GeneralProfile (412 characters), GameProfile (96 characters)": what the answer holds, never its values.
std::string KeysAndSizes(const GetUserDataResult& result) {
    std::string text;
    // The separator is empty only while the text is, so it stands between entries and never leads.
    for (const auto& [key, record] : result.Data)
        text += (text.empty() ? "" : ", ") + key + " (" + std::to_string(record.Value.size()) + " characters)";
    return text.empty() ? "no keys" : text;
}

// The operations the backend test tool starts: the waiting overlay opens first and closes only on success; a
// failure is reported and leaves it open.
template <class Request, class Result>
void Overlaid(void (*call)(const Request&, ResultCallback<Result>, ErrorCallback), const Request& request,
              ResultCallback<Result> onResult) {
    // Raised before the request goes out, so the callback's false can only follow it.
    Events::PlayFab::WaitingProcessClose.Call(true);
    call(request, std::move(onResult), PF::Frame::RaiseServiceError);
}

}  // namespace

void PF_Friends::Init(PlayFabManager* pm) {
    playFabManager = pm;
    GetFriends();
    _isInitialized = true;
}

// Bypasses Overlaid, so this read raises no waiting event.
void PF_Friends::GetFriends() {
    GetFriendsListRequest request;
    request.IncludeFacebookFriends = true;
    request.IncludeSteamFriends = true;
    PlayFabClientAPI::GetFriendsList(
        request, [](const GetFriendsListResult& result) { engine::Log::Info("result " + Json(result).dump()); },
        PF::Frame::RaiseServiceError);
}

void PF_Friends::SearchFriendsWithPlayFabId(const std::string& playFabId) {
    GetAccountInfoRequest request;
    request.PlayFabId = playFabId;
    // The template arguments are spelled out because they cannot be deduced from a lambda.
    Overlaid<GetAccountInfoRequest, GetAccountInfoResult>(&PlayFabClientAPI::GetAccountInfo, request, [](const auto& result) {
        engine::Log::Info("SearchFriends: " + Json(result).dump());
        Events::PlayFab::OnFriendSearchAccountInfo.Call();
        Events::PlayFab::WaitingProcessClose.Call(false);
    });
}

void PF_Friends::AddFriendWithPlayFabId(const std::string& playFabId) {
    Overlaid<AddFriendRequest, AddFriendResult>(&PlayFabClientAPI::AddFriend, {playFabId}, [](const auto& result) {
        engine::Log::Info("result " + Json(result).dump());
        Events::PlayFab::WaitingProcessClose.Call(false);
    });
}

// The overlay stays open until the removed player's data has been read.
void PF_Friends::RemoveFriendWithPlayFabId(const std::string& playFabId) {
    // The id is captured by copy, since the caller's string may be gone when the answer arrives;
    // this object must still exist then.
    Overlaid<RemoveFriendRequest, RemoveFriendResult>(&PlayFabClientAPI::RemoveFriend, {playFabId}, [this, playFabId](const auto& result) {
        engine::Log::Info("result " + Json(result).dump());
        // Raises true a second time, so a full removal gives true, true, false: a listener that
        // counted openings would stay open.
        GetUserData(playFabId);
    });
}

void PF_Friends::GetUserData(const std::string& playFabId) {
    GetUserDataRequest request;
    request.PlayFabId = playFabId;
    Overlaid<GetUserDataRequest, GetUserDataResult>(&PlayFabClientAPI::GetUserData, request, [](const GetUserDataResult& result) {
        engine::Log::Info("GetUserData: " + KeysAndSizes(result));
        Events::PlayFab::WaitingProcessClose.Call(false);
    });
}

}  // namespace Jov
