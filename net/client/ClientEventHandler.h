#pragma once

#include <memory>

#include "net/client/core/EventHandler.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PongMessage.h"

namespace TorvenNet::Data::DataTypes {
struct ClientData;
struct NetworkEntityData;
}  // namespace TorvenNet::Data::DataTypes
namespace TorvenNet::Data::Message {
struct AnimatorData;
struct BroadcastMessage;
struct ConnectedClientsBroadcast;
struct ConnectionIdMessage;
struct DisableCharacterMessage;
struct EnableCharacterMessage;
struct PlayerJoinedRoomBroadcast;
struct PlayerLeftRoomBroadcast;
struct PlayerNotReadyBroadcast;
struct PlayerReadyBroadcast;
struct SpawnPlayerMessage;
struct StartGameMessage;
struct StartRoomMessage;
}  // namespace TorvenNet::Data::Message
namespace TorvenNet::Data::Message::Request {
struct GetPlayFabAndDisplayName;
}
namespace TorvenNet::Data::Message::Response {
struct DisconnectedBroadcast;
struct GetClientDataResponse;
struct JoinedRoomBroadcast;
}  // namespace TorvenNet::Data::Message::Response
namespace TorvenNet::Data::Message::Response::Lobby {
struct CreateRoomResponse;
struct JoinLobbyResponse;
struct JoinRoomResponse;
struct LeaveRoomResponse;
struct RoomListResponse;
}  // namespace TorvenNet::Data::Message::Response::Lobby
// The identity component on every shared object, which the replication code defines.
namespace TorvenNet::Client::Component {
class NetworkIdentity;
}

namespace TorvenNet::Client {

// The hubs of the game-server connection: one per message kind the client handles, two for outgoing
// states, and two for the connection going up and down. Received messages arrive as the decoder's own
// objects (shared, so a handler may keep one for later); pings and pongs as copies; the identity whose
// transform is to be sent as a component pointer.
class ClientEventHandler {
    template <class T>
    using Hub = Core::EventHandler<std::shared_ptr<T>>;

public:
    static inline Hub<Data::Message::BroadcastMessage> OnBroadcastReceived;                            // 20
    static inline Core::EventHandler<Data::Message::PingMessage> OnPingReceived;                       // 1
    static inline Core::EventHandler<Data::Message::PongMessage> OnPongReceived;                       // 2
    static inline Hub<Data::Message::ConnectionIdMessage> OnConnectionIdReceived;                      // 21
    static inline Hub<Data::Message::ConnectedClientsBroadcast> OnConnectedClientsReceived;            // 23
    static inline Hub<Data::Message::Response::JoinedRoomBroadcast> OnConnectionBroadcastReceived;     // 22
    static inline Hub<Data::DataTypes::ClientData> OnClientDataReceived;                               // 26
    static inline Hub<Data::DataTypes::NetworkEntityData> OnNetworkEntityReceived;                     // 11
    static inline Hub<Data::Message::Response::DisconnectedBroadcast> OnClientDisconnectedReceived;    // 24
    static inline Hub<Data::Message::StartGameMessage> OnStartGameReceived;                            // 70
    static inline Hub<Data::Message::Response::Lobby::JoinLobbyResponse> OnJoinLobbyResponseReceived;  // 35
    static inline Hub<Data::Message::Response::Lobby::JoinRoomResponse> OnJoinRoomResponseReceived;    // 33
    static inline Hub<Data::Message::Response::Lobby::CreateRoomResponse> OnCreateRoomResponseReceived;  // 36
    // Raised by the local player's transform replication, for the room manager to send the entity state.
    static inline Core::EventHandler<Component::NetworkIdentity*> OnSendTransformData;
    // Raised by the local player's animator replication, for the room manager to send it.
    static inline Hub<Data::Message::AnimatorData> OnSendAnimatorData;
    static inline Hub<Data::Message::Response::Lobby::LeaveRoomResponse> OnLeaveRoomResponseReceived;  // 34
    static inline Hub<Data::Message::DisableCharacterMessage> OnDisableCharacterReceived;              // 72
    static inline Hub<Data::Message::EnableCharacterMessage> OnEnableCharacterReceived;                // 73
    static inline Hub<Data::Message::Response::Lobby::RoomListResponse> OnRoomListReceived;            // 32
    static inline Hub<Data::Message::Response::GetClientDataResponse> OnGetClientResponseReceived;     // 38
    // The name request has no payload and no reader: raised with null.
    static inline Hub<Data::Message::Request::GetPlayFabAndDisplayName>
        OnGetPlayFabAndDisplayNameResponseReceived;                                                    // 16
    static inline Hub<Data::Message::AnimatorData> OnAnimatorParametersReceived;                       // 27
    static inline Hub<Data::Message::SpawnPlayerMessage> OnSpawnPlayerReceived;                        // 18
    static inline Hub<Data::Message::PlayerJoinedRoomBroadcast> OnPlayerJoinedRoomBroadcastReceived;   // 76
    static inline Hub<Data::Message::PlayerLeftRoomBroadcast> OnPlayerLeftRoomBroadcastReceived;       // 77
    static inline Hub<Data::Message::PlayerReadyBroadcast> OnPlayerReadyBroadcastReceived;             // 74
    static inline Hub<Data::Message::PlayerNotReadyBroadcast> OnPlayerNotReadyBroadcastReceived;       // 75
    static inline Hub<Data::Message::StartRoomMessage> OnStartRoomMessageReceived;                     // 71
    static inline Core::EventHandler<> OnTorvenNetConnected;
    static inline Core::EventHandler<> OnTorvenNetDisconnected;

    ClientEventHandler() = delete;
};

}  // namespace TorvenNet::Client
