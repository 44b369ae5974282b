/*
 * Links the transport client to the event hubs. A received segment is copied, decoded and raised
 * on the hub of its type, while outgoing frames wait in a locked queue until SendTick hands them
 * over in order. The transport reports through callbacks: OnData stops exceptions from decoding
 * and from handlers, and OnError either notes a failed send for SendTick or logs the error at
 * once. The flags sending_ and sendFailed_ carry that outcome between OnError and SendTick.
 */
#include "net/client/ClientModule.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/Log.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/Converter.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/BroadcastMessage.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/PongMessage.h"
#include "net/data/message/SpawnPlayerMessage.h"
#include "net/data/message/StartGameMessage.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/GetPlayFabAndDisplayName.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/ErrorMessage.h"
#include "net/data/message/response/GetClientDataResponse.h"
#include "net/data/message/response/JoinedRoomBroadcast.h"
#include "net/data/message/response/SuccessMessage.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinLobbyResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/NetworkEntityData.h"
#include "platform/transport/Log.h"

namespace TorvenNet::Client::Core {

namespace {

namespace M = Data::Message;
namespace R = Data::Message::Response;
namespace L = Data::Message::Response::Lobby;
namespace T = Data::DataTypes;
using TransportLog = platform::transport::Log;

// Raises a hub with the decoder's object, which must be of the hub's type. The frame's object is handed over
// rather than shared: nothing reads it after the raise.
template <class Message, class Hub>
void Raise(Hub& hub, std::shared_ptr<Data::IConvertable>&& decoded) {
    // The decoder makes each kind's own class, so the exact type is what a frame holds: the one type record
    // of the class tells it in a comparison, and the search of a dynamic cast is left for anything else (a
    // type record the linker did not merge included). A room's states arrive fifty times a second per player.
    std::shared_ptr<Message> message;
    // The null test below must come first, because typeid on a dereferenced null pointer throws
    // std::bad_typeid. A null object goes to the dynamic cast instead, stays null and ends in the
    // logic_error.
    const Data::IConvertable* object = decoded.get();
    if (object && &typeid(*object) == &typeid(Message))
        message = std::static_pointer_cast<Message>(std::move(decoded));
    else
        message = std::dynamic_pointer_cast<Message>(std::move(decoded));
    if (!message) throw std::logic_error("the decoder gave no message of the expected kind");
    hub.Call(std::move(message));
}

// Raises a value-message hub with a copy of the value.
template <class Message, class Hub>
void RaiseCopy(Hub& hub, const std::shared_ptr<Data::IConvertable>& decoded) {
    // The pointer form of the cast gives null both for a missing object and for one of another
    // class, so a single check covers the two.
    const auto* message = dynamic_cast<const Message*>(decoded.get());
    if (!message) throw std::logic_error("the decoder gave no message of the expected kind");
    hub.Call(Message(*message));
}

}  // namespace

// The callbacks capture this, so the module must stay at the same address for as long as the
// client can call them.
ClientModule::ClientModule(platform::transport::KcpConfig config,
                           std::shared_ptr<platform::transport::DatagramNetwork> network) {
    // Comes before the client is made, so that the log route is set by the time the transport has
    // something to report.
    TransportLog::UseEngineLog();
    _client = std::make_unique<platform::transport::KcpClient>(
        [this] { OnConnected(); }, [this](std::span<const std::uint8_t> segment, Channel channel) { OnData(segment, channel); },
        [this] { OnDisconnected(); },
        [this](platform::transport::ErrorCode error, const std::string& message) { OnError(error, message); }, config,
        std::move(network));
}

// Disconnects in the destructor body, while the members still exist, so a callback raised by the
// disconnect still finds a whole module.
ClientModule::~ClientModule() { _client->Disconnect(); }

void ClientModule::Connect(const std::string& ip, int port) { _client->Connect(ip, port); }

void ClientModule::Tick() { _client->Tick(); }

void ClientModule::Disconnect() { _client->Disconnect(); }

void ClientModule::OnConnected() {
    TransportLog::Info("Connected");
    ClientEventHandler::OnTorvenNetConnected.Call();
}

void ClientModule::OnDisconnected() {
    TransportLog::Info("Disconnected");
    ClientEventHandler::OnTorvenNetDisconnected.Call();
}

void ClientModule::OnError(platform::transport::ErrorCode error, const std::string& message) {
    // SendTick holds sending_ true around the transport's Send, so an error that arrives then
    // belongs to the frame being sent. If one send reports twice, the later message replaces the
    // earlier.
    if (sending_) {
        // A refused send: SendTick reports it and stops.
        sendFailed_ = true;
        sendError_ = message;
        return;
    }
    TransportLog::Error(std::string("UNHANDLED EXCEPTION ON CLIENT: ") + platform::transport::ErrorCodeName(error) +
                        " | " + message);
}

// The channel is ignored: a frame is handled the same way whichever one it came on.
void ClientModule::OnData(std::span<const std::uint8_t> segment, Channel) {
    // The segment is only valid during this call: the frame is a copy.
    const std::vector<std::uint8_t> frame(segment.begin(), segment.end());
    // One bad frame (unreadable, or a handler that throws) must not cost the frames after it or the send
    // tick: it is logged and dropped here.
    try {
        Dispatch(frame);
    } catch (const std::exception& error) {
        // The first byte names the frame in the log: if a handler throws on a frame that starts
        // with 26, the line reads "Dropped a frame of type 26" and the reason. An empty frame has
        // no byte to read, hence "none".
        TransportLog::Error(std::string("Dropped a frame of type ") +
                            (frame.empty() ? std::string("none") : std::to_string(frame[0])) + ": " + error.what());
    } catch (...) {
        // Catches what does not derive from std::exception and so has no text to log.
        TransportLog::Error(std::string("Dropped a frame of type ") +
                            (frame.empty() ? std::string("none") : std::to_string(frame[0])) + ": unknown error");
    }
}

void ClientModule::Dispatch(std::span<const std::uint8_t> frame) {
    Data::DecodedFrame decoded = Data::Converter::ConvertToObject(frame);
    // Throwing sends a decoding failure down the same path as a throwing handler: OnData logs it
    // and drops the frame. Type is read only after this check.
    if (!decoded.Ok()) throw std::runtime_error(decoded.Error->Message);
    const std::uint8_t type = *decoded.Type;
    auto& message = decoded.Message;
    using H = ClientEventHandler;
    // Each number must stay paired with the class the decoder makes for it, or Raise throws and
    // the frame is dropped. For example, type 33 must hold a JoinRoomResponse to reach its hub.
    switch (type) {
        case 1: RaiseCopy<M::PingMessage>(H::OnPingReceived, message); return;
        case 2: RaiseCopy<M::PongMessage>(H::OnPongReceived, message); return;
        case 11: Raise<T::NetworkEntityData>(H::OnNetworkEntityReceived, std::move(message)); return;
        // The decoded object is not passed on, so a handler of this hub must expect null.
        case 16: H::OnGetPlayFabAndDisplayNameResponseReceived.Call(nullptr); return;
        case 18: Raise<M::SpawnPlayerMessage>(H::OnSpawnPlayerReceived, std::move(message)); return;
        case 20: Raise<M::BroadcastMessage>(H::OnBroadcastReceived, std::move(message)); return;
        case 21: Raise<M::ConnectionIdMessage>(H::OnConnectionIdReceived, std::move(message)); return;
        case 22: Raise<R::JoinedRoomBroadcast>(H::OnConnectionBroadcastReceived, std::move(message)); return;
        case 23: Raise<M::ConnectedClientsBroadcast>(H::OnConnectedClientsReceived, std::move(message)); return;
        case 24: Raise<R::DisconnectedBroadcast>(H::OnClientDisconnectedReceived, std::move(message)); return;
        case 26: Raise<T::ClientData>(H::OnClientDataReceived, std::move(message)); return;
        case 27: Raise<M::AnimatorData>(H::OnAnimatorParametersReceived, std::move(message)); return;
        case 32: Raise<L::RoomListResponse>(H::OnRoomListReceived, std::move(message)); return;
        case 33: Raise<L::JoinRoomResponse>(H::OnJoinRoomResponseReceived, std::move(message)); return;
        case 34: Raise<L::LeaveRoomResponse>(H::OnLeaveRoomResponseReceived, std::move(message)); return;
        case 35: Raise<L::JoinLobbyResponse>(H::OnJoinLobbyResponseReceived, std::move(message)); return;
        case 36: Raise<L::CreateRoomResponse>(H::OnCreateRoomResponseReceived, std::move(message)); return;
        case 38: Raise<R::GetClientDataResponse>(H::OnGetClientResponseReceived, std::move(message)); return;
        case 70: Raise<M::StartGameMessage>(H::OnStartGameReceived, std::move(message)); return;
        case 71: Raise<M::StartRoomMessage>(H::OnStartRoomMessageReceived, std::move(message)); return;
        case 72: Raise<M::DisableCharacterMessage>(H::OnDisableCharacterReceived, std::move(message)); return;
        case 73: Raise<M::EnableCharacterMessage>(H::OnEnableCharacterReceived, std::move(message)); return;
        case 74: Raise<M::PlayerReadyBroadcast>(H::OnPlayerReadyBroadcastReceived, std::move(message)); return;
        case 75: Raise<M::PlayerNotReadyBroadcast>(H::OnPlayerNotReadyBroadcastReceived, std::move(message)); return;
        case 76: Raise<M::PlayerJoinedRoomBroadcast>(H::OnPlayerJoinedRoomBroadcastReceived, std::move(message)); return;
        case 77: Raise<M::PlayerLeftRoomBroadcast>(H::OnPlayerLeftRoomBroadcastReceived, std::move(message)); return;
        // Types 80 and 90 end in the log: no hub is raised for them.
        case 80: {
            const auto* success = dynamic_cast<const R::SuccessMessage*>(message.get());
            if (!success) throw std::logic_error("the decoder gave no success message");
            engine::Log::Info("Success: " + success->Message.Value());
            return;
        }
        case 90: {
            const auto* error = dynamic_cast<const R::ErrorMessage*>(message.get());
            if (!error) throw std::logic_error("the decoder gave no error message");
            engine::Log::Info("Error: " + error->Message);
            return;
        }
        // A type that decodes but has no case is logged without a throw, so OnData adds no second
        // line.
        default:
            TransportLog::Error("Wrong message type: " + std::to_string(type));
            return;
    }
}

// Only queues the frame; a refusal by the transport shows up later, in SendTick's log, and not to
// the caller.
void ClientModule::Send(std::vector<std::uint8_t> data, Channel channel) {
    const std::lock_guard lock(queueMutex_);
    _clientActionQueue.emplace_back(std::move(data), channel);
}

// Holds the lock just long enough to take one frame, so the transport's send and its callbacks run
// unlocked and may queue more. On an empty queue it returns false and leaves out as it was.
bool ClientModule::TakeOldest(std::pair<std::vector<std::uint8_t>, Channel>& out) {
    const std::lock_guard lock(queueMutex_);
    if (_clientActionQueue.empty()) return false;
    // The move has to come before pop_front, which destroys the element.
    out = std::move(_clientActionQueue.front());
    _clientActionQueue.pop_front();
    return true;
}

// Sends until the queue is empty, including frames added meanwhile, or until one is refused. With
// A, B and C queued and B refused, A has been handed over, B is already off the queue and is not
// retried, and C waits for the next call.
void ClientModule::SendTick() {
    std::pair<std::vector<std::uint8_t>, Channel> item;
    while (TakeOldest(item)) {
        sending_ = true;
        // Cleared for each frame, so that an earlier refusal does not stop this one.
        sendFailed_ = false;
        _client->Send(item.first, item.second);
        // Reset before the check, so that errors outside a send are logged by OnError itself.
        sending_ = false;
        if (sendFailed_) {
            // No stack trace to add in this language: the message is the whole line.
            TransportLog::Error(sendError_);
            return;
        }
    }
}

}  // namespace TorvenNet::Client::Core
