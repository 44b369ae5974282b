#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Routine.h"
#include "multiplayer/RuntimeRoom.h"
// The message kinds, as the hubs name them.
#include "net/client/ClientEventHandler.h"
#include "net/data/types/TransformData.h"

namespace TorvenNet_::Management::Lobby {

// The client's picture of the lobby and of the room the player is in. The lobby screens' commands become
// requests to the game server; the server's answers and broadcasts keep the current room's two player lists
// in step and reach the screens as Multiplayer events. It also starts the room's online game. It sits beside
// the network manager, which connects, owns the local player's records and calls Reset and OnDisconnect.
//
// Hub handlers run inside the transport tick; most put their work on this component's own queue, which runs
// one action per frame while connected, independently of the network manager's queue.
//
// Once the room's game runs it is also the switchboard between the replication components and the network:
// the local player's entity states and animator data go out (an identity of another player sends nothing);
// received entity states of the current room reach their player's objects at once, inside the tick, while
// animator data and the character messages wait in the queue. A state of another room is dropped unheard; one
// with a non-finite pose is dropped with one log line per connection, so the copy keeps its pose. Leaving the
// truck shows the player's character to the others half a second of game time later, where it then stands;
// entering hides it at once.
class NetworkRoomManager : public engine::Component {
public:
    using Action = std::function<void()>;

    std::deque<Action> _networkRoomManagerActionQueue;
    // The empty room (id -1, no players) while in none.
    std::shared_ptr<Runtime::RuntimeRoom> CurrentRoomData = std::make_shared<Runtime::RuntimeRoom>();
    // The room last picked in the join list; none after a reset.
    std::shared_ptr<Runtime::RuntimeRoom> SelectedRoomData;
    // The room asked for, held until the server confirms it; none after a reset.
    std::shared_ptr<Runtime::RuntimeRoom> _tmpRoomRuntimeData;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override { SubscribeAll(); }
    void OnDisabled() override { UnsubscribeAll(); }
    void OnFrame() override;

    // ---- requests ----
    void SendGetRoomListMessage();
    void SendJoinLobbyMessage();
    void SendLeaveLobbyMessage();
    // An unnamed room is called "Room <connection id> - <256..512>", written back into `room`.
    void SendCreateRoomMessage(Runtime::RuntimeRoom& room);
    // A room without an id stands for the room picked in the join list.
    void SendJoinRoomMessage(Runtime::RuntimeRoom& room);
    // The current room is emptied at once, without waiting for the answer.
    void SendLeaveRoomMessage();
    void SendPlayerReadyMessage();
    void SendPlayerNotReadyMessage();
    // The master's request, carrying its sky clock; its own game starts only when the server passes it back.
    void SendStartRoomMessage();
    void SendSearchRoomMessage(const std::string& search);
    // Kicking and handing over the master are not offered by the server: both send nothing.
    void SendKickPlayerMessage(TorvenNet::Data::DataTypes::ClientData& player);
    void SendMasterClientChangeMessage(TorvenNet::Data::DataTypes::ClientData& player);
    void SendDisableCharacterMessage(int connectionId, int actorNumber);
    void SendEnableCharacterMessage(int connectionId, int actorNumber, TorvenNet::Data::DataTypes::TransformData transform);

    // ---- the switchboard ----
    // Sends the identity's entity record, stamped with the local connection and room, when it is the local
    // player's.
    void SendTransformData(TorvenNet::Client::Component::NetworkIdentity* identity);
    void SendAnimatorData(std::shared_ptr<TorvenNet::Data::Message::AnimatorData> data);
    void OnNetworkEntityReceivedEvent(const std::shared_ptr<TorvenNet::Data::DataTypes::NetworkEntityData>& state);
    void OnAnimatorParametersReceived(std::shared_ptr<TorvenNet::Data::Message::AnimatorData> data);
    void EnableCharacterMessageReceived(std::shared_ptr<TorvenNet::Data::Message::EnableCharacterMessage> message);
    void DisableCharacterMessageReceived(std::shared_ptr<TorvenNet::Data::Message::DisableCharacterMessage> message);
    void OnEnteredTruck();
    void OnExitTruck();
    engine::Routine EnableCharacterMessageSendingCo();

    // Drops duplicate connection ids from the client list (the first stays) and asks the server for every
    // record that arrived without a backend id or display name.
    void CheckPlayers();
    // Queues the flag change of a ready or not-ready broadcast.
    void SetPlayerReady(int connectionId, bool isReady);

    void Reset();
    void ResetRoom();
    void OnDisconnect();
    void SubscribeAll();
    void UnsubscribeAll();

    ENGINE_COPYABLE(engine::Component);

private:
    void Enqueue(Action action);
    bool Connected() const;
    bool InRoom() const { return CurrentRoomData && CurrentRoomData->RoomId >= 0; }
    // Names the pending room and holds it until the server confirms it.
    void UICreatedRoom(const Runtime::RuntimeRoom& room);
    void RemovePlayer(int connectionId);
    // The start action every client of the room runs when the master's start comes back.
    void StartOnlineGame(const TorvenNet::Data::Message::StartRoomMessage& start);

    // Bus handlers.
    void OnLocalPlayerCreatedRoom(TorvenNet::Data::Message::Response::Lobby::CreateRoomResponse& response);
    void OnLocalPlayerCreatedRoomFailed();
    void OnJoinPanelOnRoomSelected(Runtime::RuntimeRoom& room);
    void OnSelectOnlineTruck(const std::string& truckInstanceId);
    void OnSelectCharacter(const std::string& characterInstanceId);
    void OnOnlinePlayer(std::vector<Runtime::RuntimePlayer>& players);

    // Hub handlers.
    void OnRoomList(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::RoomListResponse> message);
    void OnJoinLobby(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::JoinLobbyResponse> message);
    void OnJoinRoom(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::JoinRoomResponse> message);
    void OnLeaveRoom(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::LeaveRoomResponse> message);
    void OnConnectionBroadcast(std::shared_ptr<TorvenNet::Data::Message::Response::JoinedRoomBroadcast> message);
    void OnPlayerJoinedRoom(std::shared_ptr<TorvenNet::Data::Message::PlayerJoinedRoomBroadcast> message);
    void OnConnectedClients(std::shared_ptr<TorvenNet::Data::Message::ConnectedClientsBroadcast> message);
    void OnGetClientResponse(std::shared_ptr<TorvenNet::Data::Message::Response::GetClientDataResponse> message);
    void OnPlayerLeftRoom(std::shared_ptr<TorvenNet::Data::Message::PlayerLeftRoomBroadcast> message);
    void OnClientDisconnected(std::shared_ptr<TorvenNet::Data::Message::Response::DisconnectedBroadcast> message);
    void OnPlayerReady(std::shared_ptr<TorvenNet::Data::Message::PlayerReadyBroadcast> message);
    void OnPlayerNotReady(std::shared_ptr<TorvenNet::Data::Message::PlayerNotReadyBroadcast> message);
    void OnStartRoom(std::shared_ptr<TorvenNet::Data::Message::StartRoomMessage> message);
    void OnSpawnPlayer(std::shared_ptr<TorvenNet::Data::Message::SpawnPlayerMessage> message);
    // The received-state handler's two rare outcomes, kept out of it so that its common path stays short.
    [[gnu::noinline]] void DropNonFiniteState(std::int32_t connectionId);
    [[gnu::noinline]] static void ReportUnknownPlayer(std::int32_t connectionId, std::int32_t roomId);

    bool _subscribed = false;
    // Connections whose non-finite state has been logged: one line each, not fifty a second.
    std::unordered_set<int> _nonFiniteLogged;
};

}  // namespace TorvenNet_::Management::Lobby
