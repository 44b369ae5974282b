/*
 * Fixes the byte value of each frame type and tests whether a raw byte is one of them. The
 * converter writes the value as the first byte of a frame and switches on it when reading.
 * IsMessageType repeats the member list, so a new member belongs in the enum, in that function's
 * switch and in the converter's. Being a member does not imply having a reader: 14 passes
 * IsMessageType, yet the converter gives no message for it.
 */
#pragma once

#include <cstdint>

namespace TorvenNet::Data {

// The first byte of every frame. These are the only type bytes of the protocol; any other value may still
// arrive from a peer, so code reading a frame keeps the raw byte and never assumes it is a member.
enum class MessageType : std::uint8_t {
    // The values are written out because they are the bytes on the wire; changing one makes this
    // side disagree with peers that still use the old number. They are not contiguous: 3 to 9, 19
    // and 53 to 69, for instance, name nothing, so a range check cannot replace IsMessageType.
    PingMessage = 1,
    PongMessage = 2,
    TransformMessage = 10,
    NetworkEntity = 11,
    ByteString = 12,
    ConnectionSuccessMessage = 13,
    PhysicsMessage = 14,
    RoomTime = 15,
    GetPlayFabAndDisplayName = 16,
    PlayFabAndDisplayNameResponse = 17,
    SpawnPlayerMessage = 18,
    MessageBroadcast = 20,
    ConnectionIdMessage = 21,
    // Read by the converter as a JoinedRoomBroadcast.
    ConnectionBroadcast = 22,
    ConnectedClientsBroadcast = 23,
    DisconnectedBroadcast = 24,
    ClientData = 26,
    AnimatorData = 27,
    AnimatorParameters = 28,
    RoomData = 30,
    RoomListResponse = 32,
    JoinRoomResponse = 33,
    LeaveRoomResponse = 34,
    JoinLobbyResponse = 35,
    CreateRoomResponse = 36,
    GetRoomPlayerListResponse = 37,
    GetClientDataResponse = 38,
    JoinLobbyRequest = 40,
    CreateRoomRequest = 41,
    JoinRoomRequest = 42,
    LeaveRoomRequest = 43,
    GetRoomListRequest = 44,
    RefreshRoomListRequest = 45,
    PlayerReadyRequest = 46,
    PlayerNotReadyRequest = 47,
    RoomDataBroadcast = 48,
    GetRoomPlayerListRequest = 49,
    GetClientDataRequest = 50,
    FindRoomRequest = 51,
    SpawnMeRequest = 52,
    StartGameMessage = 70,
    StartRoomMessage = 71,
    DisableCharacter = 72,
    EnableCharacter = 73,
    PlayerReadyBroadcast = 74,
    PlayerNotReadyBroadcast = 75,
    PlayerJoinedRoomBroadcast = 76,
    PlayerLeftRoomBroadcast = 77,
    SuccessMessage = 80,
    ErrorMessage = 90,
};

// Whether a type byte names one of the members above.
constexpr bool IsMessageType(std::uint8_t value) {
    // Casting any byte is well defined because the enum's underlying type is fixed. The members
    // are listed without a default, so a compiler's warning about unhandled enumerators can catch
    // one that was forgotten. Being constexpr, the function can also be used in compile-time
    // checks.
    switch (static_cast<MessageType>(value)) {
        case MessageType::PingMessage:
        case MessageType::PongMessage:
        case MessageType::TransformMessage:
        case MessageType::NetworkEntity:
        case MessageType::ByteString:
        case MessageType::ConnectionSuccessMessage:
        case MessageType::PhysicsMessage:
        case MessageType::RoomTime:
        case MessageType::GetPlayFabAndDisplayName:
        case MessageType::PlayFabAndDisplayNameResponse:
        case MessageType::SpawnPlayerMessage:
        case MessageType::MessageBroadcast:
        case MessageType::ConnectionIdMessage:
        case MessageType::ConnectionBroadcast:
        case MessageType::ConnectedClientsBroadcast:
        case MessageType::DisconnectedBroadcast:
        case MessageType::ClientData:
        case MessageType::AnimatorData:
        case MessageType::AnimatorParameters:
        case MessageType::RoomData:
        case MessageType::RoomListResponse:
        case MessageType::JoinRoomResponse:
        case MessageType::LeaveRoomResponse:
        case MessageType::JoinLobbyResponse:
        case MessageType::CreateRoomResponse:
        case MessageType::GetRoomPlayerListResponse:
        case MessageType::GetClientDataResponse:
        case MessageType::JoinLobbyRequest:
        case MessageType::CreateRoomRequest:
        case MessageType::JoinRoomRequest:
        case MessageType::LeaveRoomRequest:
        case MessageType::GetRoomListRequest:
        case MessageType::RefreshRoomListRequest:
        case MessageType::PlayerReadyRequest:
        case MessageType::PlayerNotReadyRequest:
        case MessageType::RoomDataBroadcast:
        case MessageType::GetRoomPlayerListRequest:
        case MessageType::GetClientDataRequest:
        case MessageType::FindRoomRequest:
        case MessageType::SpawnMeRequest:
        case MessageType::StartGameMessage:
        case MessageType::StartRoomMessage:
        case MessageType::DisableCharacter:
        case MessageType::EnableCharacter:
        case MessageType::PlayerReadyBroadcast:
        case MessageType::PlayerNotReadyBroadcast:
        case MessageType::PlayerJoinedRoomBroadcast:
        case MessageType::PlayerLeftRoomBroadcast:
        case MessageType::SuccessMessage:
        case MessageType::ErrorMessage:
            return true;
    }
    // Reached by the bytes in the gaps and beyond the last member, such as 0, 25 or 91.
    return false;
}

}  // namespace TorvenNet::Data
