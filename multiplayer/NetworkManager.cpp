/*
 * Runs the client's connection to the server and turns the hub's events into changes of the local
 * player's records and the player table. Handlers check and log a message as it arrives; most then
 * queue their work, and OnFrame runs at most one queued action a frame. The connection id action
 * fills the local records, confirms them to the server and starts the ping. A reported disconnect
 * queues ReturnToMainMenu, which ends in Disconnect and Reset; Reset blanks the records, replaces
 * the spawn manager and renews the subscriptions, ready for the next Connect.
 */
#include "multiplayer/NetworkManager.h"

#include <string>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "multiplayer/NetworkRoomManager.h"
#include "multiplayer/NetworkSpawnManager.h"
#include "multiplayer/RuntimeRoom.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/ClientModule.h"
#include "net/data/Converter.h"
#include "net/data/message/BroadcastMessage.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/GetClientDataRequest.h"
#include "net/data/message/response/PlayFabAndDisplayNameResponse.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinLobbyResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/types/lobby/RoomData.h"
#include "platform/sky/Sky.h"
#include "platform/transport/Log.h"
#include "platform/transport/RunNetwork.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/MapOpenKeeper.h"

namespace TorvenNet_::Management::General {

namespace Data = TorvenNet::Data;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Client::Component::NetworkPlayer;
using TransportLog = platform::transport::Log;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The signed-in player's backend id and display name; blank before sign-in.
std::pair<std::string, std::string> SignedInPlayer() {
    if (auto* backend = Jov::PlayFabManager::Instance.get()) {
        const auto* auth = backend->GetPfAuthentication();
        return {auth->PlayFabId, auth->DisplayName};
    }
    return {};
}

}  // namespace

// Defined where the spawn manager and the client module are complete types, so that their owning
// pointers can be destroyed.
NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

// Makes a new record on each call, with -1 for connection id and actor number. Reset stores one in
// LocalClientData, so code that runs after a reset still finds a record there instead of null.
std::shared_ptr<Data::DataTypes::ClientData> NetworkManager::BlankClientData() {
    return std::make_shared<Data::DataTypes::ClientData>("", -1, "", -1);
}

void NetworkManager::OnStarted() {
    SpawnManager = std::make_unique<Spawning::NetworkSpawnManager>();
    SpawnManager->AddEvents();
    // Kept for the component's life: the decoder raises it whenever a record arrives blank.
    Data::DataTypes::ClientData::ClientDataNullEvent += {this, &NetworkManager::SendGetEmptyClientDataRequest};
}

void NetworkManager::OnAppQuit() {
    // Must come before the component is destroyed, because it stops the routines and resets the
    // members. It already drops the client module through Reset, so the line below finds nothing
    // left.
    Disconnect();
    _clientModule.reset();
    engine::World::Destroy(this);
}

void NetworkManager::SubscribeAll() {
    // The flag keeps a second call from adding the handlers twice. Each handler here has its
    // counterpart in UnsubscribeAll; change both lists together, or a handler missing there would
    // stay behind at each Reset and be added again.
    if (_subscribed) return;
    _subscribed = true;
    Jov::Events::UIMenu::ShowOnlinePanel += {this, &NetworkManager::Connect};
    ClientEventHandler::OnTorvenNetConnected += {this, &NetworkManager::OnTorvenNetConnected};
    ClientEventHandler::OnTorvenNetDisconnected += {this, &NetworkManager::OnTorvenNetDisconnected};
    ClientEventHandler::OnPingReceived += {this, &NetworkManager::SendPongMessage};
    ClientEventHandler::OnPongReceived += {this, &NetworkManager::ReceivePong};
    ClientEventHandler::OnBroadcastReceived += {this, &NetworkManager::OnBroadcast};
    ClientEventHandler::OnConnectionIdReceived += {this, &NetworkManager::OnConnectionId};
    ClientEventHandler::OnGetPlayFabAndDisplayNameResponseReceived += {this, &NetworkManager::OnNameRequest};
    ClientEventHandler::OnJoinLobbyResponseReceived += {this, &NetworkManager::OnJoinLobbyResponse};
    ClientEventHandler::OnJoinRoomResponseReceived += {this, &NetworkManager::OnJoinRoomResponse};
    ClientEventHandler::OnCreateRoomResponseReceived += {this, &NetworkManager::OnCreateRoomResponse};
    ClientEventHandler::OnLeaveRoomResponseReceived += {this, &NetworkManager::OnLeaveRoomResponse};
    ClientEventHandler::OnDisableCharacterReceived += {this, &NetworkManager::OnDisableCharacter};
    ClientEventHandler::OnEnableCharacterReceived += {this, &NetworkManager::OnEnableCharacter};
}

void NetworkManager::UnsubscribeAll() {
    // Cleared so that the SubscribeAll that follows in Reset does not return at its guard.
    _subscribed = false;
    Jov::Events::UIMenu::ShowOnlinePanel -= {this, &NetworkManager::Connect};
    ClientEventHandler::OnTorvenNetConnected -= {this, &NetworkManager::OnTorvenNetConnected};
    ClientEventHandler::OnTorvenNetDisconnected -= {this, &NetworkManager::OnTorvenNetDisconnected};
    ClientEventHandler::OnPingReceived -= {this, &NetworkManager::SendPongMessage};
    ClientEventHandler::OnPongReceived -= {this, &NetworkManager::ReceivePong};
    ClientEventHandler::OnBroadcastReceived -= {this, &NetworkManager::OnBroadcast};
    ClientEventHandler::OnConnectionIdReceived -= {this, &NetworkManager::OnConnectionId};
    ClientEventHandler::OnGetPlayFabAndDisplayNameResponseReceived -= {this, &NetworkManager::OnNameRequest};
    ClientEventHandler::OnJoinLobbyResponseReceived -= {this, &NetworkManager::OnJoinLobbyResponse};
    ClientEventHandler::OnJoinRoomResponseReceived -= {this, &NetworkManager::OnJoinRoomResponse};
    ClientEventHandler::OnCreateRoomResponseReceived -= {this, &NetworkManager::OnCreateRoomResponse};
    ClientEventHandler::OnLeaveRoomResponseReceived -= {this, &NetworkManager::OnLeaveRoomResponse};
    ClientEventHandler::OnDisableCharacterReceived -= {this, &NetworkManager::OnDisableCharacter};
    ClientEventHandler::OnEnableCharacterReceived -= {this, &NetworkManager::OnEnableCharacter};
}

// A server named on the run's network system wins over the component's own addresses. Port asks
// the same source first, so a named server supplies both host and port.
std::string NetworkManager::Host() const {
    if (const auto& server = engine::Runtime::Current().System<platform::transport::RunNetwork>().Server())
        return server->Host;
    return LocalServer ? HomeIPAddress : IPAddress;
}

int NetworkManager::Port() const {
    if (const auto& server = engine::Runtime::Current().System<platform::transport::RunNetwork>().Server())
        return server->Port;
    // TestServer chooses only the port and LocalServer only the address, independently:
    // LocalServer on with TestServer off gives HomeIPAddress with kPort.
    return TestServer ? kTestPort : kPort;
}

void NetworkManager::Connect() {
    if (IsConnected) return;
    const bool named = engine::Runtime::Current().System<platform::transport::RunNetwork>().Server().has_value();
    // An empty IPAddress matters only when Host would return it, that is with no named server and
    // LocalServer off.
    if (!named && IPAddress.empty() && !LocalServer) {
        TransportLog::Error("IP address is null or empty!");
        return;
    }
    _clientModule = std::make_unique<TorvenNet::Client::Core::ClientModule>(
        Config, engine::Runtime::Current().System<platform::transport::RunNetwork>().Network());
    _clientModule->Connect(Host(), Port());
    // Set without waiting for the server's connection id. It has to be: both ticks run only while
    // the flag is set, so without it the server's first answers would not be read.
    IsConnected = true;
    // No frame has this number, so the next OnFrame ticks the new connection even if an earlier
    // one was ticked in the same frame.
    _tickedFrame = -1;
    if (auto* rooms = RoomManager.get()) rooms->SendGetRoomListMessage();
}

void NetworkManager::Send(Data::IConvertable& message, Channel channel) {
    // Before Connect and after Reset there is no module, and the message is dropped without a log
    // entry or a result the caller could test.
    if (!_clientModule) return;
    _clientModule->Send(Data::Converter::ConvertToMessage(message), channel);
}

// Sent on the unreliable channel, so a state may be lost; nothing here sends it again.
void NetworkManager::SendNetworkEntityData(Data::DataTypes::NetworkEntityData& data) { Send(data, Channel::Unreliable); }

// Actions run in the order they were added. Those still waiting when Reset runs are discarded.
void NetworkManager::Enqueue(Action action) { NetworkManagerActionQueue.push_back(std::move(action)); }

void NetworkManager::TickConnection() {
    // Marks the frame as ticked, so that OnFrame does not tick again after a physics step.
    _tickedFrame = engine::Time::frameCount();
    if (_clientModule) _clientModule->Tick();
    // A hub handler may have ended the connection inside the tick.
    if (_clientModule) _clientModule->SendTick();
}

void NetworkManager::OnPhysicsStep() {
    if (IsConnected) TickConnection();
}

void NetworkManager::OnFrame() {
    if (!IsConnected) return;
    // Covers frames without a physics step. Two steps in frame 120 tick twice and OnFrame adds
    // none; with no step in frame 121, OnFrame ticks once.
    if (_tickedFrame != engine::Time::frameCount()) TickConnection();
    // The connection is tested again because the tick may have ended it. Three actions queued in
    // one tick take three frames to run.
    if (!IsConnected || NetworkManagerActionQueue.empty()) return;
    // The action is moved out and removed before it runs, because it may itself add to the queue
    // or reach Reset, which clears it. Run in place, it could be destroyed during its own call.
    Action action = std::move(NetworkManagerActionQueue.front());
    NetworkManagerActionQueue.pop_front();
    if (action) action();
}

// ---- ping ----

void NetworkManager::StartPing() {
    // A routine from an earlier start is stopped first, otherwise two loops would ping side by
    // side. The stopwatch is cleared with it, so the new measurement starts from zero.
    if (_hasPingRoutine) {
        StopRoutine(_pingRoutine);
        _pingRunning = false;
        _pingElapsed = {};
    }
    _pingRoutine = StartRoutine(PingRoutine());
    _hasPingRoutine = true;
}

void NetworkManager::StopPing() {
    if (!_hasPingRoutine) return;
    StopRoutine(_pingRoutine);
    _pingRunning = false;
    _pingElapsed = {};
}

engine::Routine NetworkManager::PingRoutine() {
    // The first ping goes out at once, the next after the wait. With a PingRate of 1 and frames of
    // 0.4 seconds, the sum reaches 0.4, 0.8 and 1.2, so the ping follows on the third frame; the
    // extra 0.2 is not carried over.
    while (IsConnected) {
        SendPing();
        // Game time, except while the game is held at time scale 0: the server drops a player it has not heard
        // from for a while, and a hold (a speed-camera capture, a pause) must not cost the connection.
        double waited = 0;
        while (waited < PingRate) {
            co_await engine::Wait::NextFrame();
            waited += engine::Time::timeScale() > 0 ? engine::Time::frameDelta() : engine::Time::realFrameDelta();
        }
    }
    // Reached when the loop ends by itself; it tells StartPing and StopPing that there is no
    // routine left to stop.
    _hasPingRoutine = false;
}

void NetworkManager::SendPing() {
    Data::Message::PingMessage ping;
    Send(ping, PingChannel);
    // A stopwatch already running runs on: a lost pong makes the next measurement include the missed interval.
    if (!_pingRunning) {
        _pingRunning = true;
        _pingStarted = std::chrono::steady_clock::now();
    }
}

// Answered inside the tick, not through the action queue, so waiting actions do not delay the
// pong.
void NetworkManager::SendPongMessage(Data::Message::PingMessage /*ping*/) {
    Data::Message::PongMessage pong;
    Send(pong, PingChannel);
}

void NetworkManager::ReceivePong(Data::Message::PongMessage /*pong*/) {
    // If the pong to a ping at 0 s is lost and the ping at 5 s is answered at 5.04 s, this logs
    // 5040 ms. A pong that finds no stopwatch running, such as a second one for the same ping,
    // adds nothing.
    if (_pingRunning) _pingElapsed += std::chrono::steady_clock::now() - _pingStarted;
    _pingRunning = false;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(_pingElapsed).count();
    TransportLog::Info("Ping: " + std::to_string(ms) + "ms");
    _pingElapsed = {};
}

// ---- hand-shake and incoming table ----

void NetworkManager::OnTorvenNetConnected() { TransportLog::Info("TorvenNet connected!"); }

void NetworkManager::OnTorvenNetDisconnected() {
    TransportLog::Info("TorvenNet disconnected!");
    // Disconnect lowers the flag before it closes the module, so a disconnect event raised during
    // our own leaving stops here and does not start a second return to the menu.
    if (!IsConnected) return;
    Enqueue([this] { StartRoutine(ReturnToMainMenu()); });
}

void NetworkManager::OnBroadcast(std::shared_ptr<Data::Message::BroadcastMessage> message) {
    TransportLog::Info("Broadcast received! " + (message ? message->Message : std::string()));
}

void NetworkManager::OnConnectionId(std::shared_ptr<Data::Message::ConnectionIdMessage> message) {
    if (!IsConnected || !message || !message->ClientData) return;
    TransportLog::Info("ConnectionId received! " + std::to_string(message->ClientData->ConnectionId));
    // The captured pointer keeps the record alive until the action's turn. The order inside
    // matters: SetLocalPlayer fills the id and name that the success message carries, and
    // listeners of ClientConnectedEvent then find the local player in place.
    Enqueue([this, received = message->ClientData] {
        SetLocalPlayer(received);
        Data::Message::Request::ConnectionSuccessMessage success(LocalClientData->PlayFabId, LocalClientData->DisplayName);
        Send(success);
        ClientConnectedEvent.Call();
        StartPing();
    });
}

void NetworkManager::SetLocalPlayer(const std::shared_ptr<Data::DataTypes::ClientData>& received) {
    if (!IsConnected) return;
    // Only the connection id and actor number are taken from the server's record. Id and name come
    // from the sign-in and are also written back into the received record.
    const auto [playFabId, displayName] = SignedInPlayer();
    received->PlayFabId = Data::DataTypes::ByteString(playFabId);
    received->DisplayName = Data::DataTypes::ByteString(displayName);
    const int connectionId = received->ConnectionId;
    const int actorNumber = received->ActorNumber;
    LocalClientData = std::make_shared<Data::DataTypes::ClientData>(displayName, connectionId, playFabId, actorNumber);
    LocalPlayer = std::make_shared<NetworkPlayer>(connectionId, playFabId, displayName, actorNumber);
    LocalRuntimePlayer = Lobby::Runtime::RuntimePlayer(connectionId, actorNumber, playFabId, displayName, "", "", false, 1,
                                                       false);
    // Replaces an entry already held under this connection id instead of keeping the old one.
    NetworkPlayers.insert_or_assign(connectionId, LocalPlayer);
}

// Replies directly, without the queue; it reads only the sign-in data and changes no local record.
void NetworkManager::OnNameRequest(std::shared_ptr<Data::Message::Request::GetPlayFabAndDisplayName> /*request*/) {
    const auto [playFabId, displayName] = SignedInPlayer();
    Data::Message::Response::PlayFabAndDisplayNameResponse response{Data::DataTypes::ByteString(playFabId),
                                                                    Data::DataTypes::ByteString(displayName)};
    if (!IsConnected) return;
    TransportLog::Info("SendPlayFabAndDisplayNameResponse " + playFabId);
    Send(response);
}

void NetworkManager::OnJoinLobbyResponse(std::shared_ptr<Data::Message::Response::Lobby::JoinLobbyResponse> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info(std::string("JoinLobbyResponse received! ") + TrueFalse(message->Success));
    // Queued, so listeners are called from OnFrame and not from inside the connection's tick.
    Enqueue([success = message->Success] {
        if (success)
            Jov::Events::Multiplayer::LocalPlayerJoinedLobby.Call();
        else
            Jov::Events::Multiplayer::LocalPlayerJoinedLobbyFailed.Call();
    });
}

void NetworkManager::OnCreateRoomResponse(std::shared_ptr<Data::Message::Response::Lobby::CreateRoomResponse> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info(std::string("CreateRoomResponse received! ") + TrueFalse(message->Success));
    Enqueue([this, message] {
        if (!message->Success) {
            Jov::Events::Multiplayer::LocalPlayerCreatedRoomFailed.Call();
            return;
        }
        // The actor number goes into both local records before the event, so that its listeners
        // read the new value from either.
        LocalClientData->ActorNumber = message->ActorNumber;
        LocalRuntimePlayer.ActorNumber = message->ActorNumber;
        Jov::Events::Multiplayer::LocalPlayerCreatedRoom.Call(*message);
    });
}

void NetworkManager::OnJoinRoomResponse(std::shared_ptr<Data::Message::Response::Lobby::JoinRoomResponse> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info(std::string("JoinRoomResponse received! ") + TrueFalse(message->Success));
    Enqueue([this, message] {
        // A success without a room record has nothing to build the room from: it is a refusal.
        if (!message->Success || !message->RoomData) {
            Jov::Events::Multiplayer::LocalPlayerJoinedRoomFailed.Call();
            return;
        }
        LocalRuntimePlayer.ActorNumber = message->ActorNumber;
        LocalClientData->ActorNumber = message->ActorNumber;
        LocalClientData->RoomId = message->RoomId;
        // The player shares the record from here on, so a later write through LocalClientData
        // shows in LocalPlayer too.
        if (LocalPlayer) LocalPlayer->ClientData = LocalClientData;
        auto room = std::make_shared<Lobby::Runtime::RuntimeRoom>(message->RoomData);
        // The room and its players are put in place before LocalPlayerJoinedRoom is raised at the
        // end, because its listeners may ask for both.
        if (auto* rooms = RoomManager.get()) rooms->CurrentRoomData = room;
        for (const auto& client : room->PlayerList->ClientDatas) {
            if (!client) continue;
            // A player already in the table under this connection id gets a new NetworkPlayer in
            // place of the old one.
            NetworkPlayers.insert_or_assign(
                client->ConnectionId, std::make_shared<NetworkPlayer>(client->ConnectionId, client->PlayFabId.ToString(),
                                                                      client->DisplayName.ToString(), client->ActorNumber));
        }
        Jov::Events::Multiplayer::LocalPlayerJoinedRoom.Call();
    });
}

void NetworkManager::OnLeaveRoomResponse(std::shared_ptr<Data::Message::Response::Lobby::LeaveRoomResponse> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info(std::string("LeaveRoomResponse received! ") + TrueFalse(message->Success));
    Enqueue([success = message->Success] {
        // A refused leave raises no event; it shows only in the log line above.
        if (success) Jov::Events::Multiplayer::LocalPlayerLeftRoom.Call();
    });
}

void NetworkManager::OnDisableCharacter(std::shared_ptr<Data::Message::DisableCharacterMessage> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info("DisableCharacterMessage received! " + std::to_string(message->ActorNumber));
    Enqueue([this, connectionId = message->ConnectionId] {
        // The player is looked up when the action runs, not when the message arrives. One who has
        // gone from the table by then is skipped, whereas a pointer captured earlier could dangle.
        const NetworkPlayer* player = PlayerOf(connectionId);
        if (auto* character = player ? player->CharacterIdentity.get() : nullptr) character->gameObject().SetActive(false);
    });
}

void NetworkManager::OnEnableCharacter(std::shared_ptr<Data::Message::EnableCharacterMessage> message) {
    if (!IsConnected || !message) return;
    TransportLog::Info("EnableCharacterMessage received! " + std::to_string(message->ActorNumber));
    Enqueue([this, connectionId = message->ConnectionId] {
        const NetworkPlayer* player = PlayerOf(connectionId);
        if (!player) return;
        // The player can be known while the character is absent. That case is logged here, while
        // the disable handler passes over it silently.
        if (auto* character = player->CharacterIdentity.get())
            character->gameObject().SetActive(true);
        else
            TransportLog::Warning("CharacterIdentity is null!");
    });
}

// Callers must check for null and must not keep the pointer, since Reset empties the table and a
// new entry may replace the player.
NetworkPlayer* NetworkManager::PlayerOf(int connectionId) const { return NetworkPlayers.PlayerOf(connectionId); }

void NetworkManager::SendGetEmptyClientDataRequest(std::int32_t connectionId) {
    // This handler stays subscribed for the component's life, so it can also be called while there
    // is no connection.
    if (!IsConnected) return;
    TransportLog::Info("SendGetEmptyClientDataRequest " + std::to_string(connectionId));
    // Only a blank record of the local player is asked for again; one with another connection id
    // ends here.
    if (connectionId != LocalClientData->ConnectionId) return;
    Data::Message::Request::GetClientDataRequest request(connectionId);
    Send(request);
}

void NetworkManager::SetLocalPlayerReady(int connectionId, bool isReady) {
    if (!IsConnected) return;
    TransportLog::Info(std::string("SetLocalPlayerReady (") + TrueFalse(isReady) + ")");
    // An id other than the local player's changes nothing. A match updates both local records but
    // sends nothing to the server; that is left to the caller.
    if (connectionId != LocalClientData->ConnectionId) return;
    TransportLog::Info(std::string("SetLocalPlayerReady (") + TrueFalse(isReady) + ") - connection id matched!");
    LocalRuntimePlayer.IsReady = isReady;
    LocalClientData->IsReady = isReady;
    if (LocalPlayer) LocalPlayer->ClientData = LocalClientData;
}

// ---- leaving ----

engine::Routine NetworkManager::ReturnToMainMenu() {
    // The ping is stopped before the wait below, so no further one goes out while the player is
    // leaving.
    if (_hasPingRoutine) {
        StopRoutine(_pingRoutine);
        _hasPingRoutine = false;
        _pingRunning = false;
    }
    co_await engine::Wait::GameSeconds(0.1);
    // Without a gameplay UI there is no drive to leave, and only the Disconnect at the end
    // remains.
    if (auto* gameplay = Jov::UIManagerGamePlay::Instance.get()) {
        // Switched off before the menu is called back, so that objects which check the mode when
        // they start no longer find an online game.
        if (auto* game = Jov::GameManager::Instance.get()) game->onlineMode = false;
        Jov::Events::UIGamePlay::SaveSettingsPanel.Call();
        Jov::Events::UIGamePlay::BackMenuScene.Call();
        gameplay->CheckAndLeaveEvents();
        // The hour is saved while the sky can still be read; GameManager::CurrentSkyCycle falls
        // back on currentHour when there is no sky.
        auto* environment = Jov::EnvironmentManagerGame::Instance.get();
        if (auto* game = Jov::GameManager::Instance.get(); game && environment && environment->skyMain)
            game->currentHour = environment->skyMain->Cycle.Hour;
        for (const char* area : {Jov::MapOpenKeeper::kPortScene, Jov::MapOpenKeeper::kAirportScene,
                                 Jov::MapOpenKeeper::kOffroadScene})
            if (engine::Scenes::IsLoaded(area)) engine::Scenes::UnloadAsync(area);
    }
    // Has to stay the last step: Disconnect stops all routines of this component, this one
    // included, so no wait may follow it.
    Disconnect();
}

void NetworkManager::Disconnect() {
    // Lowered first, so that handlers called during the steps below see the connection as ended
    // and return.
    IsConnected = false;
    StopAllRoutines();
    // StopAllRoutines has ended the ping before it could clear its own flag. Cleared here, the
    // flag keeps StopPing in Reset from stopping a routine that is already gone.
    if (_hasPingRoutine) {
        _hasPingRoutine = false;
        _pingRunning = false;
    }
    // The module must close the connection before Reset destroys it.
    if (_clientModule) _clientModule->Disconnect();
    if (auto* rooms = RoomManager.get()) rooms->OnDisconnect();
    Reset();
}

void NetworkManager::Reset() {
    LocalPlayer.reset();
    LocalRuntimePlayer = Lobby::Runtime::RuntimePlayer();
    // Replaced by a blank record rather than null, because several handlers read LocalClientData
    // without a check.
    LocalClientData = BlankClientData();
    StopPing();
    IsConnected = false;
    _clientModule.reset();
    NetworkManagerActionQueue.clear();
    CarPoolList.clear();
    CharacterPoolList.clear();
    // The objects are destroyed while the table still leads to them; it is emptied only at the
    // end. A car or character that is already gone reads as null and is skipped.
    for (auto& [id, player] : NetworkPlayers) {
        if (!player) continue;
        if (auto* car = player->CarIdentity.get()) engine::World::Destroy(&car->gameObject());
        if (auto* character = player->CharacterIdentity.get()) engine::World::Destroy(&character->gameObject());
    }
    auto* rooms = RoomManager.get();
    if (rooms) rooms->Reset();
    // The old spawn manager gives up its events before it is destroyed, otherwise they would still
    // point to it. The new one is hooked up at once, as in OnStarted.
    if (SpawnManager) SpawnManager->RemoveEvents();
    SpawnManager.reset();
    SpawnManager = std::make_unique<Spawning::NetworkSpawnManager>();
    SpawnManager->AddEvents();
    StopAllRoutines();
    // All handlers are taken off before they are added again, here and in the room manager, so
    // each is registered once and ShowOnlinePanel can reach Connect again.
    UnsubscribeAll();
    if (rooms) rooms->UnsubscribeAll();
    SubscribeAll();
    if (rooms) rooms->SubscribeAll();
    NetworkPlayers.clear();
}

}  // namespace TorvenNet_::Management::General
