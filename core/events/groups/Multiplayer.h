/*
 * Reports what happens to the local player and to others in online rooms. Creating a room, joining
 * a lobby and joining a room each have a success event and a Failed event. The Failed events carry
 * no reason, so a listener learns only that the step failed.
 */
#pragma once

#include "core/events/EventGroup.h"

// Multiplayer: online room life.
// 16 events in order, each with its argument types.
#define JOV_EVENTS_MULTIPLAYER(EVENT) \
    EVENT(WaitingProcessClose, bool) \
    EVENT(StablePlayerList, int, int, std::vector<Args::RandomPlayer>&) \
    EVENT(LocalPlayerCreatedRoom, Args::CreateRoomResponse&) \
    EVENT(LocalPlayerCreatedRoomFailed) \
    EVENT(LocalPlayerJoinedLobby) \
    EVENT(LocalPlayerJoinedLobbyFailed) \
    EVENT(LocalPlayerJoinedRoom) \
    EVENT(LocalPlayerJoinedRoomFailed) \
    EVENT(LocalPlayerLeftRoom) \
    EVENT(RoomListReceived, Args::RoomListResponse&) \
    EVENT(RoomPlayerJoined, Args::ClientData&) \
    EVENT(RoomPlayerLeft, Args::ClientData&) \
    EVENT(RoomPlayerUpdated) \
    EVENT(RoomStartedEvent) \
    EVENT(SearchRoomEvent, const std::string&) \
    EVENT(AnimatorSetTriggerEvent, const std::string&)

namespace Jov::Events::Multiplayer {
// WaitingProcessClose is also listed in the IAP and PlayFab groups; the namespace keeps the three
// apart, so qualify the name when subscribing.
JOV_EVENTS_MULTIPLAYER(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Multiplayer
