/*
 * Reports the online session from three sources: ping lines caught by a log sink, event handlers
 * that queue texts in _heard, and the connection and room polled on each call. TakeLines merges
 * them in a fixed order: connecting, connection id, pings, heard events, the room, and last the
 * end of the connection. The constructor's subscriptions are matched one by one in the destructor.
 */
#include "content/play/OnlineReadout.h"

#include <cmath>
#include <cstdio>

#include "core/events/groups/Multiplayer.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "net/client/ClientEventHandler.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/lobby/RoomListResponse.h"

namespace content::play {

using TorvenNet::Client::ClientEventHandler;
using TorvenNet_::Management::General::NetworkManager;
using TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;

namespace {

// The room the player is in, or none.
const RuntimeRoom* CurrentRoom() {
    // Existence is asked first, so reading the room does not depend on a network manager being
    // there.
    const NetworkManager* network = NetworkManager::Exists() ? NetworkManager::Instance() : nullptr;
    const auto* rooms = network ? network->RoomManager.get() : nullptr;
    // Room data with a negative id counts as being in no room.
    if (!rooms || !rooms->CurrentRoomData || rooms->CurrentRoomData->RoomId < 0) return nullptr;
    return rooms->CurrentRoomData.get();
}

}  // namespace

OnlineReadout::OnlineReadout() {
    // A sink sees the line whether or not the game's log is switched on.
    _sink = engine::Log::AddSink([this](const std::string& message, const std::string&, engine::LogType) {
        if (!message.starts_with("Ping: ")) return;
        // TakeLines holds the same lock while it empties the list, so a ping logged from another
        // thread cannot change it halfway through.
        const std::lock_guard lock(_mutex);
        _pings.push_back(message);
    });
    TorvenNet::Client::ClientEventHandler::OnTorvenNetDisconnected += {this, &OnlineReadout::OnLost};
    ClientEventHandler::OnPlayerLeftRoomBroadcastReceived += {this, &OnlineReadout::OnPlayerLeft};
    ClientEventHandler::OnClientDisconnectedReceived += {this, &OnlineReadout::OnPlayerDropped};
    Jov::Events::Multiplayer::RoomListReceived += {this, &OnlineReadout::OnRoomList};
    Jov::Events::Multiplayer::RoomStartedEvent += {this, &OnlineReadout::OnRoomStarted};
}

// The handlers and the sink refer to this object, so all of them must be gone before its members
// are. Whoever adds a subscription above must add its removal here.
OnlineReadout::~OnlineReadout() {
    TorvenNet::Client::ClientEventHandler::OnTorvenNetDisconnected -= {this, &OnlineReadout::OnLost};
    ClientEventHandler::OnPlayerLeftRoomBroadcastReceived -= {this, &OnlineReadout::OnPlayerLeft};
    ClientEventHandler::OnClientDisconnectedReceived -= {this, &OnlineReadout::OnPlayerDropped};
    Jov::Events::Multiplayer::RoomListReceived -= {this, &OnlineReadout::OnRoomList};
    Jov::Events::Multiplayer::RoomStartedEvent -= {this, &OnlineReadout::OnRoomStarted};
    engine::Log::RemoveSink(_sink);
}

void OnlineReadout::OnLost() {
    // _connected is the state the last TakeLines saw, so a loss reported before a connection was
    // noticed is ignored.
    if (_connected) _lost = true;
}

void OnlineReadout::OnRoomList(TorvenNet::Data::Message::Response::Lobby::RoomListResponse& list) {
    _heard.push_back("Room list: " + std::to_string(list.RoomList.Rooms().size()) + " rooms");
}

// The room manager drops the player a frame or more later, so the name is still in the room here.
void OnlineReadout::Gone(int connectionId) {
    // With no room, or an id that is not among its players, nothing is queued.
    const RuntimeRoom* room = CurrentRoom();
    if (!room) return;
    for (const auto& player : room->RuntimePlayers)
        if (player.ConnectionId == connectionId) {
            _heard.push_back("Player gone: " + player.DisplayName);
            return;
        }
}

void OnlineReadout::OnPlayerLeft(std::shared_ptr<TorvenNet::Data::Message::PlayerLeftRoomBroadcast> message) {
    if (message) Gone(message->ConnectionId);
}

void OnlineReadout::OnPlayerDropped(std::shared_ptr<TorvenNet::Data::Message::Response::DisconnectedBroadcast> message) {
    if (message) Gone(message->ConnectionId);
}

void OnlineReadout::OnRoomStarted() {
    const RuntimeRoom* room = CurrentRoom();
    const float hour = Jov::GameManager::CurrentSkyCycle().Hour;
    // Hour 13.5 gives 810 minutes and prints "13:30". The remainder wraps a full day, so 24.0
    // prints "00:00", and an hour that is not finite also becomes "00:00".
    const int minutes = std::isfinite(hour) ? static_cast<int>(std::floor(hour * 60)) % (24 * 60) : 0;
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", minutes / 60, minutes % 60);
    // A start heard while there is no current room prints room -1.
    _heard.push_back("Online start: room " + std::to_string(room ? room->RoomId : -1) + ", time " + time);
}

// Gives the complete picture of the room, one heading and a row per player, so that TakeLines can
// find any change by comparing whole lists.
std::vector<std::string> OnlineReadout::RoomLines() const {
    const RuntimeRoom* room = CurrentRoom();
    if (!room) return {};
    std::vector<std::string> lines{"Room: " + room->RoomName + " " + std::to_string(room->RuntimePlayers.size()) + "/" +
                                   std::to_string(room->MaximumPlayerCount)};
    for (const auto& player : room->RuntimePlayers)
        lines.push_back("Player: " + player.DisplayName + (player.IsReady ? ", ready" : ", not ready") +
                        (player.IsMaster ? ", master" : ""));
    return lines;
}

std::vector<std::string> OnlineReadout::TakeLines() {
    std::vector<std::string> lines;
    const NetworkManager* network = NetworkManager::Exists() ? NetworkManager::Instance() : nullptr;
    const bool connected = network && network->IsConnected;
    if (connected && !_connected) {
        lines.emplace_back("Online: connecting");
        // A new connection starts clean: a loss from the previous one must not label its end, and
        // resetting the id to -1 lets the new id print even if it equals the old one.
        _lost = false;
        _connectionId = -1;
    }
    if (connected && network->LocalPlayer && network->LocalClientData->ConnectionId != _connectionId) {
        _connectionId = network->LocalClientData->ConnectionId;
        lines.push_back("Connection id: " + std::to_string(_connectionId));
    }
    {
        const std::lock_guard lock(_mutex);
        lines.insert(lines.end(), _pings.begin(), _pings.end());
        _pings.clear();
    }
    lines.insert(lines.end(), _heard.begin(), _heard.end());
    _heard.clear();
    std::vector<std::string> room = RoomLines();
    // One changed row, such as a player becoming ready, prints the whole room again. Leaving the
    // room gives an empty list, which prints nothing but is remembered, so entering the same room
    // later prints it anew.
    if (room != _room) lines.insert(lines.end(), room.begin(), room.end());
    _room = std::move(room);
    // Added last, so that whatever was heard before the connection ended stands above it. It reads
    // "lost" if the disconnect event came while connected, and "disconnected" otherwise.
    if (!connected && _connected) lines.emplace_back(_lost ? "Online: lost" : "Online: disconnected");
    // Updated after both comparisons above, which need the previous call's value to see the
    // connection start or end.
    _connected = connected;
    return lines;
}

}  // namespace content::play
