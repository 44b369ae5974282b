/*
 * Turns menu and gameplay events into requests to the server, and the server's messages into
 * changes of CurrentRoomData and of the network manager's player table and local records.
 * SubscribeAll ties both directions to their handlers. Many message handlers test the message on
 * arrival and queue the actual change, which OnFrame runs one per frame in arrival order; received
 * object states skip the queue and are applied at once. A created room passes through a pending
 * record that the server's confirmation completes, while a joined room is built from the server's
 * own data. CurrentRoomData is dereferenced without a null test, so a reset replaces it with an
 * empty room.
 */
#include "multiplayer/NetworkRoomManager.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/debug/SROptions.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "multiplayer/ClientDataConnectionIdEqualityComparer.h"
#include "multiplayer/NetworkLobbyExtensions.h"
#include "multiplayer/NetworkAnimatorCustom.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/data/DataExtensions.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/SpawnPlayerMessage.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/GetClientDataRequest.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/FindRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/request/lobby/JoinLobbyRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "net/data/message/request/lobby/PlayerNotReadyRequest.h"
#include "net/data/message/request/lobby/PlayerReadyRequest.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/GetClientDataResponse.h"
#include "net/data/message/response/JoinedRoomBroadcast.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinLobbyResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/lobby/RoomData.h"
#include "platform/transport/Log.h"
#include "ui/menu/MainMenuPanel.h"

namespace TorvenNet_::Management::Lobby {

namespace Data = TorvenNet::Data;
namespace Lobby = TorvenNet::Data::Message::Response::Lobby;
namespace Request = TorvenNet::Data::Message::Request::Lobby;
using Data::DataTypes::ClientData;
using General::NetworkManager;
using Runtime::RuntimePlayer;
using Runtime::RuntimeRoom;
using TorvenNet::Client::ClientEventHandler;
using TransportLog = platform::transport::Log;
namespace MpEvents = Jov::Events::Multiplayer;
namespace MenuEvents = Jov::Events::UIMenu;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Dereferences the singleton without a test. Handlers that may run while there is no network
// manager must ask Connected() or Exists() first.
NetworkManager& Network() { return *NetworkManager::Instance(); }

// Read anew at each call, so a queued action compares against the id of the moment it runs, not of
// the moment it was queued.
int LocalConnectionId() { return Network().LocalClientData->ConnectionId; }

}  // namespace

// The network manager's link to this object is set at creation and set again in OnStarted, so it
// is already there before the start.
void NetworkRoomManager::OnCreated() { NetworkManager::Instance()->RoomManager = this; }

void NetworkRoomManager::OnStarted() {
    NetworkManager::Instance()->RoomManager = this;
    CurrentRoomData = std::make_shared<RuntimeRoom>();
}

// The order matters: Network() dereferences the instance, so its existence is tested first.
bool NetworkRoomManager::Connected() const { return NetworkManager::Exists() && Network().IsConnected; }

// Appends at the tail, so actions run in the order their messages came. Frames may pass before an
// action runs and the room may change meanwhile, which is why the queued actions look up players
// and test the room again themselves.
void NetworkRoomManager::Enqueue(Action action) { _networkRoomManagerActionQueue.push_back(std::move(action)); }

// Runs at most one action per frame: five messages queued in one frame take five frames to work
// off. Without a connection the queue is left as it is, not drained; Reset is what empties it.
void NetworkRoomManager::OnFrame() {
    if (!Connected() || _networkRoomManagerActionQueue.empty()) return;
    // The action is moved out and its entry popped before it is called. An action may thus call
    // Enqueue, or lead to Reset, without touching the callable that is running.
    Action action = std::move(_networkRoomManagerActionQueue.front());
    _networkRoomManagerActionQueue.pop_front();
    if (action) action();
}

// ---- subscriptions ----

void NetworkRoomManager::SubscribeAll() {
    // A second call without an UnsubscribeAll in between adds nothing, so no handler is attached
    // twice and no message handled twice.
    if (_subscribed) return;
    _subscribed = true;
    using H = ClientEventHandler;
    NetworkManager::ClientConnectedEvent += {this, &NetworkRoomManager::SendJoinLobbyMessage};
    H::OnConnectionBroadcastReceived += {this, &NetworkRoomManager::OnConnectionBroadcast};
    H::OnPlayerReadyBroadcastReceived += {this, &NetworkRoomManager::OnPlayerReady};
    H::OnPlayerNotReadyBroadcastReceived += {this, &NetworkRoomManager::OnPlayerNotReady};
    H::OnStartRoomMessageReceived += {this, &NetworkRoomManager::OnStartRoom};
    H::OnJoinLobbyResponseReceived += {this, &NetworkRoomManager::OnJoinLobby};
    H::OnJoinRoomResponseReceived += {this, &NetworkRoomManager::OnJoinRoom};
    H::OnLeaveRoomResponseReceived += {this, &NetworkRoomManager::OnLeaveRoom};
    H::OnClientDisconnectedReceived += {this, &NetworkRoomManager::OnClientDisconnected};
    H::OnConnectedClientsReceived += {this, &NetworkRoomManager::OnConnectedClients};
    H::OnRoomListReceived += {this, &NetworkRoomManager::OnRoomList};
    H::OnPlayerJoinedRoomBroadcastReceived += {this, &NetworkRoomManager::OnPlayerJoinedRoom};
    H::OnPlayerLeftRoomBroadcastReceived += {this, &NetworkRoomManager::OnPlayerLeftRoom};
    H::OnGetClientResponseReceived += {this, &NetworkRoomManager::OnGetClientResponse};
    H::OnSpawnPlayerReceived += {this, &NetworkRoomManager::OnSpawnPlayer};
    // The two OnSend events run the other way from the received events around them: local objects
    // hand over their data and the handlers pass it to the server.
    H::OnSendTransformData += {this, &NetworkRoomManager::SendTransformData};
    H::OnSendAnimatorData += {this, &NetworkRoomManager::SendAnimatorData};
    H::OnNetworkEntityReceived += {this, &NetworkRoomManager::OnNetworkEntityReceivedEvent};
    H::OnAnimatorParametersReceived += {this, &NetworkRoomManager::OnAnimatorParametersReceived};
    H::OnEnableCharacterReceived += {this, &NetworkRoomManager::EnableCharacterMessageReceived};
    H::OnDisableCharacterReceived += {this, &NetworkRoomManager::DisableCharacterMessageReceived};
    Jov::Events::GamePlay::EnteredTruck += {this, &NetworkRoomManager::OnEnteredTruck};
    Jov::Events::GamePlay::ExitedTruck += {this, &NetworkRoomManager::OnExitTruck};
    MenuEvents::StartRoomEvent += {this, &NetworkRoomManager::SendStartRoomMessage};
    MenuEvents::CreateRoomEvent += {this, &NetworkRoomManager::SendCreateRoomMessage};
    MenuEvents::JoinRoomEvent += {this, &NetworkRoomManager::SendJoinRoomMessage};
    MenuEvents::SetLocalPlayerReadyEvent += {this, &NetworkRoomManager::SendPlayerReadyMessage};
    MenuEvents::SetLocalPlayerNotReadyEvent += {this, &NetworkRoomManager::SendPlayerNotReadyMessage};
    MenuEvents::LeaveLobbyEvent += {this, &NetworkRoomManager::SendLeaveLobbyMessage};
    MenuEvents::ShowJoinRoutePanel += {this, &NetworkRoomManager::SendGetRoomListMessage};
    // Backing out of the create panel and out of the join panel both end in the same leave
    // request, which also empties the current room.
    MenuEvents::CancelMultiplayerCreatePanel += {this, &NetworkRoomManager::SendLeaveRoomMessage};
    MenuEvents::CancelMultiplayerJoinPanel += {this, &NetworkRoomManager::SendLeaveRoomMessage};
    MenuEvents::SelectOnlineTruck += {this, &NetworkRoomManager::OnSelectOnlineTruck};
    MenuEvents::SelectCharacter += {this, &NetworkRoomManager::OnSelectCharacter};
    MenuEvents::KickPlayer += {this, &NetworkRoomManager::SendKickPlayerMessage};
    MenuEvents::MasterClientChange += {this, &NetworkRoomManager::SendMasterClientChangeMessage};
    MenuEvents::JoinPanelOnRoomSelected += {this, &NetworkRoomManager::OnJoinPanelOnRoomSelected};
    Jov::Events::PlayFab::OnOnlinePlayer += {this, &NetworkRoomManager::OnOnlinePlayer};
    MpEvents::LocalPlayerCreatedRoom += {this, &NetworkRoomManager::OnLocalPlayerCreatedRoom};
    MpEvents::LocalPlayerCreatedRoomFailed += {this, &NetworkRoomManager::OnLocalPlayerCreatedRoomFailed};
    MpEvents::SearchRoomEvent += {this, &NetworkRoomManager::SendSearchRoomMessage};
}

void NetworkRoomManager::UnsubscribeAll() {
    // Clearing the flag lets the next SubscribeAll attach the handlers again. The list below must
    // mirror the one in SubscribeAll pair by pair: an event added there needs its removal here.
    _subscribed = false;
    using H = ClientEventHandler;
    NetworkManager::ClientConnectedEvent -= {this, &NetworkRoomManager::SendJoinLobbyMessage};
    H::OnConnectionBroadcastReceived -= {this, &NetworkRoomManager::OnConnectionBroadcast};
    H::OnPlayerReadyBroadcastReceived -= {this, &NetworkRoomManager::OnPlayerReady};
    H::OnPlayerNotReadyBroadcastReceived -= {this, &NetworkRoomManager::OnPlayerNotReady};
    H::OnStartRoomMessageReceived -= {this, &NetworkRoomManager::OnStartRoom};
    H::OnJoinLobbyResponseReceived -= {this, &NetworkRoomManager::OnJoinLobby};
    H::OnJoinRoomResponseReceived -= {this, &NetworkRoomManager::OnJoinRoom};
    H::OnLeaveRoomResponseReceived -= {this, &NetworkRoomManager::OnLeaveRoom};
    H::OnClientDisconnectedReceived -= {this, &NetworkRoomManager::OnClientDisconnected};
    H::OnConnectedClientsReceived -= {this, &NetworkRoomManager::OnConnectedClients};
    H::OnRoomListReceived -= {this, &NetworkRoomManager::OnRoomList};
    H::OnPlayerJoinedRoomBroadcastReceived -= {this, &NetworkRoomManager::OnPlayerJoinedRoom};
    H::OnPlayerLeftRoomBroadcastReceived -= {this, &NetworkRoomManager::OnPlayerLeftRoom};
    H::OnGetClientResponseReceived -= {this, &NetworkRoomManager::OnGetClientResponse};
    H::OnSpawnPlayerReceived -= {this, &NetworkRoomManager::OnSpawnPlayer};
    H::OnSendTransformData -= {this, &NetworkRoomManager::SendTransformData};
    H::OnSendAnimatorData -= {this, &NetworkRoomManager::SendAnimatorData};
    H::OnNetworkEntityReceived -= {this, &NetworkRoomManager::OnNetworkEntityReceivedEvent};
    H::OnAnimatorParametersReceived -= {this, &NetworkRoomManager::OnAnimatorParametersReceived};
    H::OnEnableCharacterReceived -= {this, &NetworkRoomManager::EnableCharacterMessageReceived};
    H::OnDisableCharacterReceived -= {this, &NetworkRoomManager::DisableCharacterMessageReceived};
    Jov::Events::GamePlay::EnteredTruck -= {this, &NetworkRoomManager::OnEnteredTruck};
    Jov::Events::GamePlay::ExitedTruck -= {this, &NetworkRoomManager::OnExitTruck};
    MenuEvents::StartRoomEvent -= {this, &NetworkRoomManager::SendStartRoomMessage};
    MenuEvents::CreateRoomEvent -= {this, &NetworkRoomManager::SendCreateRoomMessage};
    MenuEvents::JoinRoomEvent -= {this, &NetworkRoomManager::SendJoinRoomMessage};
    MenuEvents::SetLocalPlayerReadyEvent -= {this, &NetworkRoomManager::SendPlayerReadyMessage};
    MenuEvents::SetLocalPlayerNotReadyEvent -= {this, &NetworkRoomManager::SendPlayerNotReadyMessage};
    MenuEvents::LeaveLobbyEvent -= {this, &NetworkRoomManager::SendLeaveLobbyMessage};
    MenuEvents::ShowJoinRoutePanel -= {this, &NetworkRoomManager::SendGetRoomListMessage};
    MenuEvents::CancelMultiplayerCreatePanel -= {this, &NetworkRoomManager::SendLeaveRoomMessage};
    MenuEvents::CancelMultiplayerJoinPanel -= {this, &NetworkRoomManager::SendLeaveRoomMessage};
    MenuEvents::SelectOnlineTruck -= {this, &NetworkRoomManager::OnSelectOnlineTruck};
    MenuEvents::SelectCharacter -= {this, &NetworkRoomManager::OnSelectCharacter};
    MenuEvents::KickPlayer -= {this, &NetworkRoomManager::SendKickPlayerMessage};
    MenuEvents::MasterClientChange -= {this, &NetworkRoomManager::SendMasterClientChangeMessage};
    MenuEvents::JoinPanelOnRoomSelected -= {this, &NetworkRoomManager::OnJoinPanelOnRoomSelected};
    Jov::Events::PlayFab::OnOnlinePlayer -= {this, &NetworkRoomManager::OnOnlinePlayer};
    MpEvents::LocalPlayerCreatedRoom -= {this, &NetworkRoomManager::OnLocalPlayerCreatedRoom};
    MpEvents::LocalPlayerCreatedRoomFailed -= {this, &NetworkRoomManager::OnLocalPlayerCreatedRoomFailed};
    MpEvents::SearchRoomEvent -= {this, &NetworkRoomManager::SendSearchRoomMessage};
}

// ---- requests ----

void NetworkRoomManager::SendGetRoomListMessage() {
    Request::GetRoomListRequest request;
    Network().Send(request);
}

// Follows ClientConnectedEvent, so the lobby is joined as soon as the hand-shake is done, without
// any action of the player.
void NetworkRoomManager::SendJoinLobbyMessage() {
    Request::JoinLobbyRequest request;
    Network().Send(request);
}

// Leaving the lobby sends no message of its own: it closes the whole connection, with the reset
// that goes with it.
void NetworkRoomManager::SendLeaveLobbyMessage() { Network().Disconnect(); }

void NetworkRoomManager::SendCreateRoomMessage(RuntimeRoom& room) {
    // An unnamed room is named from the connection id and a random number, such as "Room 7 - 300"
    // for connection 7. The name is written into the caller's record, so the request, the log and
    // the pending copy made by UICreatedRoom all carry the same one.
    if (room.RoomName.empty())
        room.RoomName = "Room " + std::to_string(LocalConnectionId()) + " - " + std::to_string(engine::Random::Int(256, 513));
    TransportLog::Info("Sending CreateRoomMessage..." + room.RoomName);
    // Every room the game makes is a free-roam room, whatever kind the screen's record names.
    Request::CreateRoomRequest request(room.RoomName, room.Password, room.MaximumPlayerCount,
                                       Data::DataTypes::Lobby::RoomType::FreeRoam);
    Network().Send(request);
    // The confirmation handler takes just a room id and an actor number from the response. Name,
    // size and password have to be kept here until then.
    UICreatedRoom(room);
}

void NetworkRoomManager::UICreatedRoom(const RuntimeRoom& room) {
    // Without a connection no confirmation is to be expected, so nothing is left pending.
    if (!Connected()) return;
    // The password stays out of the log.
    TransportLog::Info("UICreatedRoom! " + room.RoomName + " " + std::to_string(room.MaximumPlayerCount));
    // The pending room is a record of its own, apart from CurrentRoomData, so a refusal can drop
    // it and leave the current room as it was. A second create request replaces the first one's
    // record.
    auto pending = std::make_shared<RuntimeRoom>();
    pending->RoomName = room.RoomName;
    pending->MaximumPlayerCount = room.MaximumPlayerCount;
    pending->Password = room.Password;
    _tmpRoomRuntimeData = std::move(pending);
}

void NetworkRoomManager::SendJoinRoomMessage(RuntimeRoom& room) {
    int roomId = room.RoomId;
    std::string password = room.Password;
    // An id of -1 means the record names no room, and the room last picked in the join panel is
    // used instead. With -1 in the record and room 12 selected, the request goes out for room 12
    // with that room's stored password. The values are local copies, so the caller's record stays
    // unchanged.
    if (roomId == -1) {
        TransportLog::Error("Room Id can not be less then zero!");
        // With nothing selected there is no room to ask for, and no request is sent.
        if (!SelectedRoomData) return;
        roomId = SelectedRoomData->RoomId;
        password = SelectedRoomData->Password;
    }
    Request::JoinRoomRequest request(roomId, LocalConnectionId(), password);
    Network().Send(request);
}

void NetworkRoomManager::SendLeaveRoomMessage() {
    // The request must be built before ResetRoom, which swaps in an empty room and loses the id.
    // The room is emptied at once, without waiting for the server; its answer later just raises
    // LocalPlayerLeftRoom.
    Request::LeaveRoomRequest request(CurrentRoomData->RoomId, LocalConnectionId());
    Network().Send(request);
    ResetRoom();
}

// Only asks. No flag changes here: the ready state is set when the server's broadcast comes back
// through OnPlayerReady and SetPlayerReady. The same holds for the not-ready request below.
void NetworkRoomManager::SendPlayerReadyMessage() {
    Request::PlayerReadyRequest request(LocalConnectionId(), CurrentRoomData->RoomId);
    Network().Send(request);
}

void NetworkRoomManager::SendPlayerNotReadyMessage() {
    Request::PlayerNotReadyRequest request(LocalConnectionId(), CurrentRoomData->RoomId);
    Network().Send(request);
}

void NetworkRoomManager::SendStartRoomMessage() {
    TransportLog::Info("Sending StartRoomMessage..." + std::to_string(CurrentRoomData->RoomId));
    // The sender's current game time travels with the start, and StartOnlineGame sets the clock
    // from the message, so the clients that receive it begin at the same hour and date. Nothing
    // starts here; the game begins when a start message arrives.
    const platform::sky::SkyCycle sky = Jov::GameManager::CurrentSkyCycle();
    Data::Message::StartRoomMessage start(CurrentRoomData->RoomId,
                                          Data::DataTypes::RoomTime(sky.Hour, sky.Day, sky.Month, sky.Year));
    Network().Send(start);
}

void NetworkRoomManager::SendSearchRoomMessage(const std::string& search) {
    Request::FindRoomRequest request{Data::DataTypes::ByteString(search)};
    Network().Send(request);
}

void NetworkRoomManager::SendKickPlayerMessage(ClientData&) {}

void NetworkRoomManager::SendMasterClientChangeMessage(ClientData&) {}

void NetworkRoomManager::SendDisableCharacterMessage(int connectionId, int actorNumber) {
    Data::Message::DisableCharacterMessage message(connectionId, actorNumber);
    Network().Send(message);
}

void NetworkRoomManager::SendEnableCharacterMessage(int connectionId, int actorNumber, Data::DataTypes::TransformData transform) {
    Data::Message::EnableCharacterMessage message(connectionId, actorNumber, transform);
    Network().Send(message);
}

// ---- the switchboard ----

void NetworkRoomManager::SendTransformData(TorvenNet::Client::Component::NetworkIdentity* identity) {
    if (!Connected() || !identity) return;
    const ClientData& local = *Network().LocalClientData;
    // States of objects that belong to another connection are not sent, so a client reports just
    // its own.
    if (identity->ConnectionID != local.ConnectionId) return;
    // Both ids are stamped right before sending because the local room can change during the
    // object's life. Receivers drop a state whose room id is not their current room's, so an old
    // id would make the object stand still for them.
    identity->EntityData.ConnectionId = local.ConnectionId;
    identity->EntityData.RoomId = local.RoomId;
    Network().SendNetworkEntityData(identity->EntityData);
}

void NetworkRoomManager::SendAnimatorData(std::shared_ptr<Data::Message::AnimatorData> data) {
    if (!Connected() || !data) return;
    TransportLog::Info("SendAnimatorData! " + std::to_string(data->ConnectionId));
    Network().Send(*data);
}

namespace {

// v - v is zero for a finite value and NaN for an infinity or a NaN, and a NaN carries through the sum: one test
// for the seven values of every received state.
bool Finite(const Data::DataTypes::TransformData& state) {
    // Taken by reference, so the test copies nothing in a path that runs for each received state.
    const auto& p = state.Position;
    const auto& r = state.Rotation;
    // An infinite X gives infinity minus infinity, which is NaN; the sum becomes NaN, and NaN
    // compares unequal to zero, so the result is false. Seven finite values give seven zeros and
    // true. This rests on IEEE arithmetic: a build with fast-math options may fold v - v to zero
    // and let every state pass.
    return (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z) + (r.X - r.X) + (r.Y - r.Y) + (r.Z - r.Z) + (r.W - r.W) == 0.0f;
}

}  // namespace

// Called for every state of every remote object, fifty times a second each: no log, no queue, no allocation.
void NetworkRoomManager::OnNetworkEntityReceivedEvent(const std::shared_ptr<Data::DataTypes::NetworkEntityData>& state) {
    // Existence is tested here and IsConnected below on the reference already fetched. Calling
    // Connected() would look the manager up again.
    if (!NetworkManager::Exists()) return;
    // Looked up once: the manager's lookup is a call, and this runs thirty-one times a step in a full room.
    const NetworkManager& network = Network();
    // InRoom is asked before the ids are compared: the empty room has id -1, and a state that also
    // carries -1 would otherwise match it.
    if (!network.IsConnected || !state || !InRoom() || state->RoomId != CurrentRoomData->RoomId) return;
    // Tested before the player is looked up, so no NaN or infinity reaches UpdateData.
    if (!Finite(state->TransformData)) return DropNonFiniteState(state->ConnectionId);
    if (auto* player = network.NetworkPlayers.PlayerOf(state->ConnectionId)) {
        // Applied directly and not queued. At one action per frame, 31 states per physics step
        // would pile up faster than OnFrame could work them off and hold back the room messages
        // behind them.
        player->UpdateData(*state);
        return;
    }
    // Reached when the table has no player for the id, or an entry without one. The state is
    // dropped after the report.
    ReportUnknownPlayer(state->ConnectionId, state->RoomId);
}

void NetworkRoomManager::DropNonFiniteState(std::int32_t connectionId) {
    // The second member of insert's result is true just the first time an id goes in, so a
    // connection that keeps sending such states is logged once and not fifty times a second. Reset
    // clears the set; ResetRoom does not, so changing rooms does not bring the warning back.
    if (_nonFiniteLogged.insert(connectionId).second)
        TransportLog::Warning("NetworkEntityData with a non-finite position or rotation dropped! ConnectionId: " +
                              std::to_string(connectionId));
}

void NetworkRoomManager::ReportUnknownPlayer(std::int32_t connectionId, std::int32_t roomId) {
    // The strings are built here and not in the handler, so a state whose player is known costs
    // nothing for them.
    TransportLog::Error("NetworkPlayer not found! ConnectionId: " + std::to_string(connectionId) +
                        " | RoomId: " + std::to_string(roomId));
}

namespace {

// The character identity of that connection's player, or none.
TorvenNet::Client::Component::NetworkIdentity* CharacterOf(int connectionId) {
    // The result is a plain pointer that owns nothing. Queued actions call this when they run and
    // do not capture the pointer, since the player may have left while the action waited.
    const auto* player = Network().NetworkPlayers.PlayerOf(connectionId);
    return player ? player->CharacterIdentity.get() : nullptr;
}

}  // namespace

void NetworkRoomManager::OnAnimatorParametersReceived(std::shared_ptr<Data::Message::AnimatorData> data) {
    if (!Connected() || !data) return;
    TransportLog::Info("AnimatorData received! " + std::to_string(data->Parameter.Parameters.size()));
    // The captured shared pointer keeps the message alive until its turn comes. Both the character
    // and its animator may be missing by then, in which case the parameters are dropped without a
    // log.
    Enqueue([data] {
        TorvenNet::Client::Component::NetworkIdentity* character = CharacterOf(data->ConnectionId);
        auto* animator = character ? character->gameObject().Get<TorvenNet_::Components::NetworkAnimatorCustom>() : nullptr;
        if (animator) animator->ApplyData(*data);
    });
}

void NetworkRoomManager::DisableCharacterMessageReceived(std::shared_ptr<Data::Message::DisableCharacterMessage> message) {
    // An id with no table entry takes up no place in the queue. The action still looks the
    // character up again, because the player can be removed between the two moments.
    if (!Connected() || !message || !Network().NetworkPlayers.contains(message->ConnectionId)) return;
    TransportLog::Info("DisableCharacterMessage received! " + std::to_string(message->ConnectionId));
    // Just the id is needed later, so the message itself is not kept alive.
    Enqueue([id = message->ConnectionId] {
        if (TorvenNet::Client::Component::NetworkIdentity* character = CharacterOf(id)) character->gameObject().SetActive(false);
    });
}

void NetworkRoomManager::EnableCharacterMessageReceived(std::shared_ptr<Data::Message::EnableCharacterMessage> message) {
    if (!Connected() || !message || !Network().NetworkPlayers.contains(message->ConnectionId)) return;
    TransportLog::Info("EnableCharacterMessage received! " + std::to_string(message->ConnectionId));
    // Here the whole message is captured, since the action needs the transform as well as the id.
    Enqueue([message] {
        TorvenNet::Client::Component::NetworkIdentity* character = CharacterOf(message->ConnectionId);
        if (!character) return;
        character->gameObject().SetActive(true);
        // The received position goes into the identity's network data; the scene object's own
        // transform is not written here.
        character->EntityData.TransformData = message->CharacterTransform;
    });
}

void NetworkRoomManager::OnEnteredTruck() {
    if (!Connected()) return;
    TransportLog::Info("OnEnteredTruck");
    // A reference to the manager's own pointer, used at once. Before the local player exists, or
    // while it has no client record, there is nothing to name in the message and none is sent.
    const auto& local = Network().LocalPlayer;
    if (local && local->ClientData) SendDisableCharacterMessage(local->ClientData->ConnectionId, local->ClientData->ActorNumber);
}

void NetworkRoomManager::OnExitTruck() {
    if (!Connected()) return;
    TransportLog::Info("OnExitTruck");
    // The enable message is not sent from here but from the routine, after its delay.
    StartRoutine(EnableCharacterMessageSendingCo());
}

engine::Routine NetworkRoomManager::EnableCharacterMessageSendingCo() {
    co_await engine::Wait::GameSeconds(0.5);
    // Where the character stands now, not where it got out.
    const auto& local = Network().LocalPlayer;
    // Player, character and client record are all looked up after the wait, since each may have
    // gone during that half second. If one is missing the routine ends without sending.
    const TorvenNet::Client::Component::NetworkIdentity* character = local ? local->CharacterIdentity.get() : nullptr;
    if (!character || !local->ClientData) co_return;
    SendEnableCharacterMessage(local->ClientData->ConnectionId, local->ClientData->ActorNumber,
                               Data::DataExtensions::ToTransformData(character->transform(), 0));
}

// ---- the room's lists ----

void NetworkRoomManager::CheckPlayers() {
    // Builds a new list in the old order with empty records left out. The first record of a
    // connection wins: 3, 5, 3 becomes 3, 5 with the first 3. So a record already listed, with its
    // ready flag, is kept over a duplicate that OnConnectedClients has just appended behind it.
    auto unique = std::make_shared<Data::DataTypes::ClientDataList>();
    std::unordered_set<std::shared_ptr<ClientData>, Helper::ClientDataConnectionIdEqualityComparer,
                       Helper::ClientDataConnectionIdEqualityComparer>
        seen;
    for (const auto& client : CurrentRoomData->PlayerList->ClientDatas)
        if (client && seen.insert(client).second) unique->ClientDatas.push_back(client);
    // Swapped in after the loop has ended, because the loop walks the old list.
    CurrentRoomData->PlayerList = std::move(unique);
    for (const auto& client : CurrentRoomData->PlayerList->ClientDatas) {
        // A record that lacks its id or its name is asked for again on each call until it is
        // filled. The answer comes back through OnGetClientResponse, which completes the record in
        // place.
        if (!client->PlayFabId.ToString().empty() && !client->DisplayName.ToString().empty()) continue;
        Data::Message::Request::GetClientDataRequest request(client->ConnectionId);
        Network().Send(request);
    }
}

void NetworkRoomManager::SetPlayerReady(int connectionId, bool isReady) {
    if (!Connected()) return;
    TransportLog::Info("SetPlayerReady! " + std::to_string(connectionId) + " - " + TrueFalse(isReady));
    // Queued so that a join which arrived earlier and still waits is carried out first; otherwise
    // the player would not be in the list yet.
    Enqueue([this, connectionId, isReady] {
        std::shared_ptr<ClientData> client;
        // The client list decides whether the player is known. If not, neither the runtime player
        // nor the local records are touched and no update is raised.
        if (!CurrentRoomData->PlayerList->Contains(connectionId, client)) {
            TransportLog::Error("SetPlayerReady! - " + std::to_string(connectionId) + " - " + TrueFalse(isReady) +
                                " Player not found!");
            return;
        }
        // The lookup hands out the list's own shared record, so this changes the listed player and
        // not a copy.
        client->IsReady = isReady;
        auto& players = CurrentRoomData->RuntimePlayers;
        // The runtime player may be missing even though the client record is there:
        // OnConnectedClients fills the client list alone. A missing one is simply passed over.
        const auto player = std::find_if(players.begin(), players.end(),
                                         [connectionId](const RuntimePlayer& p) { return p.ConnectionId == connectionId; });
        if (player != players.end()) player->IsReady = isReady;
        Network().SetLocalPlayerReady(connectionId, isReady);
        // The debug console's flags exist in developer builds only.
        if (const auto& options = Jov::SROptions::Current) {
            options->_localPlayerReady = Network().LocalClientData->IsReady;
            if (connectionId != LocalConnectionId()) options->_remotePlayerReady = isReady;
        }
        MpEvents::RoomPlayerUpdated.Call();
    });
}

void NetworkRoomManager::RemovePlayer(int connectionId) {
    // Holds the player through the removal, as the table may own the last reference. Destroy comes
    // at the very end, so that whatever it sets off finds the table and both lists already without
    // the player.
    std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> gone;
    auto& table = Network().NetworkPlayers;
    if (const auto found = table.find(connectionId); found != table.end()) {
        // Copied before the erase, which invalidates the iterator.
        gone = found->second;
        table.erase(found);
    }
    // Each collection is cleaned on its own, so a player who is in one and missing from another is
    // still removed fully. Raising RoomPlayerUpdated is left to the callers.
    CurrentRoomData->PlayerList->Remove(connectionId);
    std::erase_if(CurrentRoomData->RuntimePlayers,
                  [connectionId](const RuntimePlayer& p) { return p.ConnectionId == connectionId; });
    if (gone) gone->Destroy();
}

// Clears the whole session: the selected and the pending room, the current room, the waiting
// actions and the record of logged connections. ResetRoom replaces the current room alone.
void NetworkRoomManager::Reset() {
    SelectedRoomData.reset();
    // With the pending room gone, a confirmation that comes late is turned away in
    // OnLocalPlayerCreatedRoom.
    _tmpRoomRuntimeData.reset();
    CurrentRoomData = std::make_shared<RuntimeRoom>();
    // Actions still waiting were meant for the old session; run after a reset, they would act on
    // the new empty room.
    _networkRoomManagerActionQueue.clear();
    _nonFiniteLogged.clear();
}

// A new object and not a cleared one, so whoever still holds the old room keeps its data
// unchanged. Actions already queued stay in the queue and meet the empty room, which is why those
// that add players test InRoom when they run.
void NetworkRoomManager::ResetRoom() { CurrentRoomData = std::make_shared<RuntimeRoom>(); }

void NetworkRoomManager::OnDisconnect() {
    // Logged before the reset, which drops the list being walked.
    for (const RuntimePlayer& player : CurrentRoomData->RuntimePlayers)
        TransportLog::Info("ClientDisconnected! ConnectionId: " + std::to_string(player.ConnectionId));
    ResetRoom();
}

// ---- bus handlers ----

void NetworkRoomManager::OnLocalPlayerCreatedRoom(Lobby::CreateRoomResponse& response) {
    if (!Connected()) return;
    // A confirmation after a reset belongs to no request of this session.
    if (!_tmpRoomRuntimeData) {
        TransportLog::Warning("Room created without a pending room! RoomId: " + std::to_string(response.RoomID));
        return;
    }
    TransportLog::Info("Room created! RoomId: " + std::to_string(response.RoomID) +
                       " | ActorNumber: " + std::to_string(response.ActorNumber));
    // The current room is filled in place, not replaced as it is on joining. It has to be empty up
    // to here, or players already listed would end up in the created room.
    RuntimeRoom& room = *CurrentRoomData;
    room.RoomName = _tmpRoomRuntimeData->RoomName;
    room.MaximumPlayerCount = _tmpRoomRuntimeData->MaximumPlayerCount;
    room.Password = _tmpRoomRuntimeData->Password;
    room.RoomId = response.RoomID;
    NetworkManager& network = Network();
    network.LocalClientData->RoomId = response.RoomID;
    network.LocalClientData->ActorNumber = response.ActorNumber;
    // The creator enters as master and ready at once, without a ready request. OnJoinRoom, by
    // contrast, clears the master flag.
    network.LocalClientData->IsReady = true;
    network.LocalRuntimePlayer.IsMaster = true;
    network.LocalRuntimePlayer.IsReady = true;
    network.LocalRuntimePlayer.ActorNumber = response.ActorNumber;
    // The player shares the manager's record and does not copy it, so later changes to
    // LocalClientData show in both.
    if (network.LocalPlayer) network.LocalPlayer->ClientData = network.LocalClientData;
    room.PlayerList->Add(network.LocalClientData);
    // The list takes a copy, so the flags and actor number must be set before this line. A truck
    // or character chosen later changes LocalRuntimePlayer but not this copy.
    room.RuntimePlayers.push_back(network.LocalRuntimePlayer);
    // Raised after ids, flags and both lists are filled, so that listeners find a complete room.
    // The join is announced before the general update.
    MpEvents::LocalPlayerJoinedRoom.Call();
    MpEvents::RoomPlayerUpdated.Call();
}

// A refused room leaves nothing pending, so no later confirmation can complete it.
void NetworkRoomManager::OnLocalPlayerCreatedRoomFailed() { _tmpRoomRuntimeData.reset(); }

void NetworkRoomManager::OnJoinPanelOnRoomSelected(RuntimeRoom& room) {
    // A copy, so later changes to the menu's record do not reach it. SendJoinRoomMessage falls
    // back on it when its own record names no room.
    SelectedRoomData = std::make_shared<RuntimeRoom>(room);
}

void NetworkRoomManager::OnSelectOnlineTruck(const std::string& truckInstanceId) {
    // The choice is kept on the local runtime player, from which it is copied into the room when a
    // room is created. Without a connection it is ignored.
    if (Connected()) Network().LocalRuntimePlayer.TruckInstanceId = truckInstanceId;
}

void NetworkRoomManager::OnSelectCharacter(const std::string& characterInstanceId) {
    if (Connected()) Network().LocalRuntimePlayer.CharacterInstanceId = characterInstanceId;
}

// ---- incoming messages ----

void NetworkRoomManager::OnRoomList(std::shared_ptr<Lobby::RoomListResponse> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("RoomListResponse received! " + std::to_string(message->RoomList.Rooms().size()));
    // The event is raised from OnFrame, and the captured pointer keeps the list alive until then.
    Enqueue([message] { MpEvents::RoomListReceived.Call(*message); });
}

void NetworkRoomManager::OnJoinLobby(std::shared_ptr<Lobby::JoinLobbyResponse> message) {
    if (!Connected() || !message) return;
    // Joining the lobby changes nothing in the room data, so the answer is just logged.
    TransportLog::Info("JoinedLobby!");
}

void NetworkRoomManager::OnJoinRoom(std::shared_ptr<Lobby::JoinRoomResponse> message) {
    // A refusal carries no room; the network manager reports it.
    if (!Connected() || !message || !message->Success || !message->RoomData) return;
    TransportLog::Info("JoinedRoom! RoomId: " + std::to_string(message->RoomData->RoomId) +
                       " | ActorNumber: " + std::to_string(message->ActorNumber));
    Enqueue([this, message] {
        // The room is built anew from the server's data, which replaces whatever was there. This
        // must come before CheckPlayers, which works on CurrentRoomData: it drops duplicates from
        // the received list and asks for missing names.
        CurrentRoomData = std::make_shared<RuntimeRoom>(message->RoomData);
        CheckPlayers();
        NetworkManager& network = Network();
        network.LocalClientData->RoomId = message->RoomData->RoomId;
        network.LocalClientData->ActorNumber = message->ActorNumber;
        network.LocalRuntimePlayer.IsMaster = false;
        network.LocalRuntimePlayer.ActorNumber = message->ActorNumber;
        // As in the created room, the player is given the manager's own record, now with the new
        // room id and actor number.
        if (network.LocalPlayer) network.LocalPlayer->ClientData = network.LocalClientData;
        MpEvents::RoomPlayerUpdated.Call();
    });
}

void NetworkRoomManager::OnLeaveRoom(std::shared_ptr<Lobby::LeaveRoomResponse> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("LeftRoom! RoomId: " + std::to_string(message->RoomId));
    // The room's data was already emptied when the request was sent. This tells the listeners that
    // the server has answered.
    Enqueue([] { MpEvents::LocalPlayerLeftRoom.Call(); });
}

void NetworkRoomManager::OnConnectionBroadcast(std::shared_ptr<Data::Message::Response::JoinedRoomBroadcast> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("ConnectionBroadcast received! " + std::to_string(message->ConnectionId));
    // The room is tested inside the action and not on arrival. OnJoinRoom sets the room from the
    // queue as well, so a broadcast that comes right behind the join answer must wait its turn to
    // be compared with the new room.
    Enqueue([this, message] {
        const int id = message->ConnectionId;
        // Outside a room the empty room's id -1 would match a lobby player's.
        if (!InRoom() || id == LocalConnectionId() || CurrentRoomData->PlayerList->Contains(id) ||
            message->RoomId != CurrentRoomData->RoomId)
            return;
        const std::string playFabId = message->PlayFabId.ToString();
        const std::string name = message->DisplayName.ToString();
        auto& table = Network().NetworkPlayers;
        // The table may already know the connection; its player is then kept, so a character it
        // already has is not lost.
        if (!table.contains(id))
            table.insert_or_assign(
                id, std::make_shared<TorvenNet::Client::Component::NetworkPlayer>(id, playFabId, name, message->ActorNumber));
        auto client = std::make_shared<ClientData>(name, id, playFabId, message->ActorNumber);
        CurrentRoomData->PlayerList->Add(client);
        // The runtime player is derived from the record just added, so both lists start with the
        // same id, name and actor number.
        CurrentRoomData->RuntimePlayers.push_back(NetworkLobbyExtensions::ToRuntimePlayer(*client));
        MpEvents::RoomPlayerUpdated.Call();
    });
}

void NetworkRoomManager::OnPlayerJoinedRoom(std::shared_ptr<Data::Message::PlayerJoinedRoomBroadcast> message) {
    if (!Connected() || !message || !message->ClientData) return;
    TransportLog::Info("PlayerJoinedRoomBroadcast received! " + std::to_string(message->ClientData->ConnectionId));
    // The same joining player may be announced by this broadcast and by the connection broadcast.
    // Whichever action runs first adds the player; the other finds the id in the list and does
    // nothing.
    Enqueue([this, message] {
        const std::shared_ptr<ClientData>& client = message->ClientData;
        const int id = client->ConnectionId;
        // A lobby player (room id -1) must not slip into the room, nor into the empty room, from which a created
        // room is made.
        if (!InRoom() || client->RoomId != CurrentRoomData->RoomId || CurrentRoomData->PlayerList->Contains(id) ||
            id == LocalConnectionId())
            return;
        auto& table = Network().NetworkPlayers;
        if (!table.contains(id))
            table.insert_or_assign(id, std::make_shared<TorvenNet::Client::Component::NetworkPlayer>(
                                           id, client->PlayFabId.ToString(), client->DisplayName.ToString(),
                                           client->ActorNumber));
        // The message's own record is handed to the list, not a copy. The same record is then
        // passed to the RoomPlayerJoined listeners.
        CurrentRoomData->PlayerList->Add(client);
        CurrentRoomData->RuntimePlayers.push_back(NetworkLobbyExtensions::ToRuntimePlayer(*client));
        // Raised after the table and both lists hold the player, so a listener can look the
        // newcomer up at once.
        MpEvents::RoomPlayerJoined.Call(*client);
        MpEvents::RoomPlayerUpdated.Call();
    });
}

void NetworkRoomManager::OnConnectedClients(std::shared_ptr<Data::Message::ConnectedClientsBroadcast> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("ConnectedClientsBroadcast received! " + std::to_string(message->ClientDataList.Count()));
    Enqueue([this, message] {
        // Records of the lobby (room id -1) would otherwise join the empty room.
        if (!InRoom()) return;
        const int local = LocalConnectionId();
        // Takes over records of this room other than the local player's. Players already listed
        // are appended again without a test, since CheckPlayers below removes the second record.
        for (const auto& client : message->ClientDataList.ClientDatas)
            if (client && client->RoomId == CurrentRoomData->RoomId && client->ConnectionId != local)
                CurrentRoomData->PlayerList->ClientDatas.push_back(client);
        CheckPlayers();
    });
}

void NetworkRoomManager::OnGetClientResponse(std::shared_ptr<Data::Message::Response::GetClientDataResponse> message) {
    if (!Connected() || !message || !message->ClientData) return;
    // A reference into the message, which the parameter keeps alive to the end. Unlike the join
    // handlers this one works at once and not from the queue.
    const ClientData& received = *message->ClientData;
    const int id = received.ConnectionId;
    TransportLog::Info("GetClientDataResponse received! " + std::to_string(id));
    // A record not yet listed joins the room only when it is of this room; otherwise an answer meant for the
    // network manager (the local record) or one for a room already left would add a player who is not here.
    const bool ofThisRoom = InRoom() && received.RoomId == CurrentRoomData->RoomId;
    bool changed = false;
    std::shared_ptr<ClientData> client;
    // A listed record is filled field by field and not swapped for the new one, so those who share
    // it see the name arrive.
    if (CurrentRoomData->PlayerList->Contains(id, client)) {
        client->DisplayName = received.DisplayName;
        client->PlayFabId = received.PlayFabId;
        client->ActorNumber = received.ActorNumber;
        client->IsReady = received.IsReady;
        changed = true;
    } else if (ofThisRoom) {
        CurrentRoomData->PlayerList->ClientDatas.push_back(message->ClientData);
        changed = true;
    }
    // The two lists are handled apart because a player may be in one and not in the other. A
    // client known just from the connected-clients list takes the first branch above, and is then
    // added here as a runtime player if the record is of this room.
    auto& players = CurrentRoomData->RuntimePlayers;
    const auto player = std::find_if(players.begin(), players.end(), [id](const RuntimePlayer& p) { return p.ConnectionId == id; });
    if (player != players.end()) {
        player->DisplayName = received.DisplayName.ToString();
        player->PlayFabId = received.PlayFabId.ToString();
        player->ActorNumber = received.ActorNumber;
        player->IsReady = received.IsReady;
        changed = true;
    } else if (ofThisRoom) {
        players.push_back(NetworkLobbyExtensions::ToRuntimePlayer(received));
        changed = true;
    }
    // Raised once however many lists changed, and not at all for an answer that matched nothing.
    if (changed) MpEvents::RoomPlayerUpdated.Call();
}

void NetworkRoomManager::OnPlayerLeftRoom(std::shared_ptr<Data::Message::PlayerLeftRoomBroadcast> message) {
    if (!Connected() || !message) return;
    // Captures just the id, so the message can be let go at once.
    Enqueue([this, id = message->ConnectionId] {
        TransportLog::Info("PlayerLeftRoomBroadcast received! " + std::to_string(id));
        // A player who is not listed, or was already removed by a disconnect broadcast, causes no
        // second update.
        if (!CurrentRoomData->PlayerList->Contains(id)) return;
        RemovePlayer(id);
        MpEvents::RoomPlayerUpdated.Call();
    });
}

// A lost player is handled as one who left: the lobby rows must not keep showing them.
void NetworkRoomManager::OnClientDisconnected(std::shared_ptr<Data::Message::Response::DisconnectedBroadcast> message) {
    if (!Connected() || !message) return;
    const int id = message->ConnectionId;
    TransportLog::Info("ClientDisconnected! ConnectionId: " + std::to_string(id));
    // An id that is not in the room takes up no place in the queue. The action tests again because
    // a left-room broadcast queued earlier may have removed the same player by then.
    if (!CurrentRoomData->PlayerList->Contains(id)) return;
    Enqueue([this, id] {
        if (!CurrentRoomData->PlayerList->Contains(id)) return;
        RemovePlayer(id);
        MpEvents::RoomPlayerUpdated.Call();
    });
}

void NetworkRoomManager::OnPlayerReady(std::shared_ptr<Data::Message::PlayerReadyBroadcast> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("PlayerReadyBroadcast received! " + std::to_string(message->ConnectionId));
    // Runs at once, while the flag itself is set later from the queue. The list is therefore
    // cleaned of duplicates before SetPlayerReady looks for the record, and missing names are
    // asked for.
    CheckPlayers();
    SetPlayerReady(message->ConnectionId, true);
}

void NetworkRoomManager::OnPlayerNotReady(std::shared_ptr<Data::Message::PlayerNotReadyBroadcast> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("PlayerNotReadyBroadcast received! " + std::to_string(message->ConnectionId));
    // The same two steps as for the ready broadcast, with the flag cleared instead of set.
    CheckPlayers();
    SetPlayerReady(message->ConnectionId, false);
}

// ---- the start of the room's game ----

void NetworkRoomManager::OnStartRoom(std::shared_ptr<Data::Message::StartRoomMessage> message) {
    if (!Connected() || !message) return;
    TransportLog::Info("StartGameMessage received! " + std::to_string(message->RoomId));
    // A player who has just left (the room is emptied without waiting for the answer) must not start that
    // room's game alone.
    if (!InRoom() || message->RoomId != CurrentRoomData->RoomId) {
        TransportLog::Warning("StartGameMessage for room " + std::to_string(message->RoomId) + " ignored: the current room is " +
                              std::to_string(CurrentRoomData->RoomId));
        return;
    }
    // Starting is queued behind the room changes that arrived earlier, so the player list built
    // from the room includes them.
    Enqueue([this, message] { StartOnlineGame(*message); });
}

void NetworkRoomManager::StartOnlineGame(const Data::Message::StartRoomMessage& start) {
    engine::Tween::KillAll(false);
    // The game manager and the menu are tested separately. If one is missing its part is left out,
    // and the player list and the events below still go out.
    if (Jov::GameManager* game = Jov::GameManager::Instance.get()) {
        // Set before the free drive is started, so its routine already finds the online mode and
        // the room's time in place.
        game->onlineMode = true;
        game->SetTime(start.RoomTime);
    }
    if (Jov::MainMenuPanel* menu = Jov::MainMenuPanel::Instance.get())
        StartRoutine(menu->FreeDriveCo());
    else
        TransportLog::Warning("No main menu to start the free drive from");
    // A snapshot of the room at this moment; players who join afterwards are not in it.
    std::vector<MAVO3::Server::Domain::Models::RandomPlayer> players =
        NetworkLobbyExtensions::ToRandomPlayerList(*CurrentRoomData->PlayerList);
    for (const auto& player : players)
        TransportLog::Info("Random Player List: " + player.PlayFabId.value_or("") + " - " + player.DisplayName.value_or(""));
    // The player list goes out before the start event, so listeners to the start can already have
    // the players.
    MpEvents::StablePlayerList.Call(0, 0, players);
    MpEvents::RoomStartedEvent.Call();
}

void NetworkRoomManager::OnOnlinePlayer(std::vector<RuntimePlayer>& players) {
    if (!Connected()) return;
    TransportLog::Info("OnOnlinePlayer! " + std::to_string(players.size()));
    // Matches each answered player to a room client by PlayFab id and takes the connection id and
    // actor number from there. They are written through the reference, so the caller's list is
    // completed too.
    for (RuntimePlayer& answered : players) {
        const auto& clients = CurrentRoomData->PlayerList->ClientDatas;
        const auto client = std::find_if(clients.begin(), clients.end(), [&answered](const auto& c) {
            return c && c->PlayFabId.ToString() == answered.PlayFabId;
        });
        // A player who left meanwhile is not merged.
        if (client == clients.end()) continue;
        answered.ConnectionId = (*client)->ConnectionId;
        answered.ActorNumber = (*client)->ActorNumber;
        // The answered record replaces the old one and moves to the end: rows A, B with an answer
        // for A become B, A. Erasing first keeps one row per player even when the same answer
        // comes twice.
        std::erase_if(CurrentRoomData->RuntimePlayers,
                      [&answered](const RuntimePlayer& p) { return p.PlayFabId == answered.PlayFabId; });
        CurrentRoomData->RuntimePlayers.push_back(answered);
    }
    // Raised once after all answers are merged, also when none of them matched a client.
    Jov::Events::GamePlay::ShowGameplayMultiplayerTruckCharacter.Call();
}

void NetworkRoomManager::OnSpawnPlayer(std::shared_ptr<Data::Message::SpawnPlayerMessage> message) {
    if (!Connected() || !message || !CurrentRoomData->IsStatic) return;
    // The local player's own spawn message is ignored, so only others are announced.
    if (message->ConnectionId == LocalConnectionId()) return;
    std::vector<MAVO3::Server::Domain::Models::RandomPlayer> players;
    players.emplace_back(message->PlayFabId.ToString(), message->DisplayName.ToString());
    // Uses the same event as the start of a room's game, here with a list of just the one player
    // who spawned.
    MpEvents::StablePlayerList.Call(0, 0, players);
}

}  // namespace TorvenNet_::Management::Lobby
