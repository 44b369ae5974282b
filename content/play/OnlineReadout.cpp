#include "content/play/OnlineReadout.h"

#include "engine/Log.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/ClientEventHandler.h"

namespace content::play {

using TorvenNet_::Management::General::NetworkManager;

OnlineReadout::OnlineReadout() {
    // A sink sees the line whether or not the game's log is switched on.
    _sink = engine::Log::AddSink([this](const std::string& message, const std::string&, engine::LogType) {
        if (!message.starts_with("Ping: ")) return;
        const std::lock_guard lock(_mutex);
        _pings.push_back(message);
    });
    TorvenNet::Client::ClientEventHandler::OnTorvenNetDisconnected += {this, &OnlineReadout::OnLost};
}

OnlineReadout::~OnlineReadout() {
    TorvenNet::Client::ClientEventHandler::OnTorvenNetDisconnected -= {this, &OnlineReadout::OnLost};
    engine::Log::RemoveSink(_sink);
}

void OnlineReadout::OnLost() {
    if (_connected) _lost = true;
}

std::vector<std::string> OnlineReadout::TakeLines() {
    std::vector<std::string> lines;
    const NetworkManager* network = NetworkManager::Exists() ? NetworkManager::Instance() : nullptr;
    const bool connected = network && network->IsConnected;
    if (connected && !_connected) {
        lines.emplace_back("Online: connecting");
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
    if (!connected && _connected) lines.emplace_back(_lost ? "Online: lost" : "Online: disconnected");
    _connected = connected;
    return lines;
}

}  // namespace content::play
