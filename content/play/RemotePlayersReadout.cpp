/*
 * Reports the other players in a network session: truck positions at intervals, and characters
 * when their visibility changes. Each call walks the player list once, skipping the local player,
 * and compares it with the print time and visibility kept from earlier calls.
 */
#include "content/play/RemotePlayersReadout.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/component/NetworkIdentity.h"

namespace content::play {

using TorvenNet_::Management::General::NetworkManager;

namespace {

std::string Position(const engine::Transform& transform) {
    const engine::Vector3 p = transform.position();
    char text[96];
    std::snprintf(text, sizeof text, "%.1f, %.1f, %.1f", p.x, p.y, p.z);
    return text;
}

}  // namespace

std::vector<std::string> RemotePlayersReadout::TakeLines() {
    std::vector<std::string> lines;
    const NetworkManager* network = NetworkManager::Exists() ? NetworkManager::Instance() : nullptr;
    if (!network || !network->IsConnected) {
        // Forgetting the characters here means they are told afresh after a reconnect.
        _characterShown.clear();
        return lines;
    }
    const int local = network->LocalClientData ? network->LocalClientData->ConnectionId : -1;
    const double now = engine::Time::gameTime();
    // Decided once per call, so all trucks due in one look are printed together.
    const bool printTrucks = now - _printedAt >= kPrintEverySeconds;
    bool printed = false;
    std::map<int, bool> shown;
    for (const auto& [id, player] : network->NetworkPlayers) {
        if (id == local || !player || !player->ClientData) continue;
        const std::string name = player->ClientData->DisplayName.ToString();
        if (const auto* truck = player->CarIdentity.get(); truck && !truck->IsLocalPlayer && printTrucks) {
            lines.push_back("Other truck: " + name + " at " + Position(truck->transform()));
            printed = true;
        }
        if (const auto* character = player->CharacterIdentity.get(); character && !character->IsLocalPlayer) {
            const bool visible = character->gameObject().activeInHierarchy();
            shown[id] = visible;
            // A character seen for the first time is told even when hidden; after that, only a
            // flip of its visibility gives a line.
            const auto told = _characterShown.find(id);
            if (told == _characterShown.end() || told->second != visible)
                lines.push_back("Other character: " + name + (visible ? " shown" : " hidden"));
        }
    }
    // The interval restarts only when a truck was printed, so after a long stretch without trucks
    // the first to appear is reported at once.
    if (printed) _printedAt = now;
    // Replacing the whole map drops players who left or lost their character, so they are told
    // again on return.
    _characterShown = std::move(shown);
    return lines;
}

}  // namespace content::play
