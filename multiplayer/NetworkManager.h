#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/managers/MonoSingleton.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "multiplayer/NetworkPlayerTable.h"
#include "multiplayer/RuntimePlayer.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/data/IConvertable.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PongMessage.h"
#include "net/data/types/ClientData.h"
#include "platform/transport/KcpTypes.h"

namespace TorvenNet::Client::Core {
class ClientModule;
}
namespace TorvenNet_::Management::Lobby {
class NetworkRoomManager;
}
namespace TorvenNet_::Management::Spawning {
class NetworkSpawnManager;
struct MultiplayerCarPool;
struct MultiplayerCharacterPool;
}  // namespace TorvenNet_::Management::Spawning

namespace TorvenNet_::Management::General {

// The game-server connection of the client: it connects when the online screen opens, tells the server who
// the player is, pings, keeps the table of connected players, ticks the transport each physics step, runs
// queued work one action per frame, and takes a driving player back to the menu when the connection is lost.
// It sits on the persistent root, so a connection opened in the menu carries on into the drive.
//
// The server takes the backend id and display name of 13 and 17 on the client's word: there is no ticket to
// prove them. Peers rely on that wire format; a check belongs to the server.
class NetworkManager : public Jov::MonoSingleton<NetworkManager> {
public:
    using Channel = platform::transport::KcpChannel;
    using Action = std::function<void()>;

    static constexpr int kPort = 25565;
    static constexpr int kTestPort = 25555;

    // Raised when the hand-shake is complete; the room manager joins the lobby on it.
    static inline Jov::Event<> ClientConnectedEvent{"ClientConnectedEvent"};

    std::string IPAddress;
    std::string HomeIPAddress;
    bool LocalServer = false;
    bool TestServer = false;
    engine::Ref<Lobby::NetworkRoomManager> RoomManager;
    std::unique_ptr<Spawning::NetworkSpawnManager> SpawnManager;
    platform::transport::KcpConfig Config;
    std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> LocalPlayer;
    Lobby::Runtime::RuntimePlayer LocalRuntimePlayer;
    std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> LocalClientData = BlankClientData();
    Channel PingChannel = Channel::Reliable;
    float PingRate = 2;
    std::deque<Action> NetworkManagerActionQueue;
    NetworkPlayerTable NetworkPlayers;
    std::vector<std::shared_ptr<Spawning::MultiplayerCarPool>> CarPoolList;
    std::vector<std::shared_ptr<Spawning::MultiplayerCharacterPool>> CharacterPoolList;
    bool IsConnected = false;

    NetworkManager();
    ~NetworkManager() override;

    void OnStarted() override;
    void OnEnabled() override { SubscribeAll(); }
    void OnDisabled() override { UnsubscribeAll(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAppQuit() override;

    void Connect();
    // Closes the connection and resets everything; what was queued is dropped.
    void Disconnect();
    void Send(TorvenNet::Data::IConvertable& message, Channel channel = Channel::Reliable);
    void SendNetworkEntityData(TorvenNet::Data::DataTypes::NetworkEntityData& data);
    void SetLocalPlayerReady(int connectionId, bool isReady);
    void SendGetEmptyClientDataRequest(std::int32_t connectionId);
    void Reset();

    // The host and port Connect() uses: the run's server when one was named, else the scene's values.
    std::string Host() const;
    int Port() const;

    ENGINE_COPYABLE(engine::Component, IPAddress, HomeIPAddress, LocalServer, TestServer, Config, PingChannel, PingRate);

private:
    static std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> BlankClientData();

    void SubscribeAll();
    void UnsubscribeAll();
    void Enqueue(Action action);

    void StartPing();
    void StopPing();
    engine::Routine PingRoutine();
    void SendPing();
    void SendPongMessage(TorvenNet::Data::Message::PingMessage ping);
    void ReceivePong(TorvenNet::Data::Message::PongMessage pong);
    void SetLocalPlayer(const std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>& received);
    engine::Routine ReturnToMainMenu();
    // The table's player of that connection, or none.
    TorvenNet::Client::Component::NetworkPlayer* PlayerOf(int connectionId) const;
    void TickConnection();

    void OnTorvenNetConnected();
    void OnTorvenNetDisconnected();
    void OnBroadcast(std::shared_ptr<TorvenNet::Data::Message::BroadcastMessage> message);
    void OnConnectionId(std::shared_ptr<TorvenNet::Data::Message::ConnectionIdMessage> message);
    void OnNameRequest(std::shared_ptr<TorvenNet::Data::Message::Request::GetPlayFabAndDisplayName> message);
    void OnJoinLobbyResponse(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::JoinLobbyResponse> message);
    void OnJoinRoomResponse(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::JoinRoomResponse> message);
    void OnCreateRoomResponse(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::CreateRoomResponse> message);
    void OnLeaveRoomResponse(std::shared_ptr<TorvenNet::Data::Message::Response::Lobby::LeaveRoomResponse> message);
    void OnDisableCharacter(std::shared_ptr<TorvenNet::Data::Message::DisableCharacterMessage> message);
    void OnEnableCharacter(std::shared_ptr<TorvenNet::Data::Message::EnableCharacterMessage> message);

    std::unique_ptr<TorvenNet::Client::Core::ClientModule> _clientModule;
    engine::RoutineHandle _pingRoutine;
    bool _hasPingRoutine = false;
    // A stopwatch: running while `_pingStarted` is set, with what it measured before kept in `_pingElapsed`.
    std::chrono::steady_clock::time_point _pingStarted{};
    bool _pingRunning = false;
    std::chrono::steady_clock::duration _pingElapsed{};
    // The frame of the last physics step that ticked the connection: a frame without one (time scale 0)
    // still ticks, or the server would drop a player who holds the game still.
    std::int64_t _tickedFrame = -1;
    bool _subscribed = false;
};

}  // namespace TorvenNet_::Management::General
