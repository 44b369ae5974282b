/*
 * Looks through the network manager's car pool on each call and turns what has newly appeared into
 * lines. Two sets of record addresses remember which trucks and which name tags were told, so a
 * repeated call stays quiet about them, and both sets are dropped as soon as the pool is empty.
 */
#include "content/play/RemoteSpawnReadout.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "multiplayer/CarNameCanvasController.h"
#include "multiplayer/MultiplayerCarPool.h"
#include "multiplayer/MultiplayerSpawnPointHolder.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/TruckSerializer.h"
#include "truck/TruckProperties.h"

namespace content::play {

using TorvenNet_::Management::General::NetworkManager;

std::vector<std::string> RemoteSpawnReadout::TakeLines() {
    std::vector<std::string> lines;
    const NetworkManager* network = NetworkManager::Exists() ? NetworkManager::Instance() : nullptr;
    if (!network) return lines;
    // Addresses are kept only while the pool has records: a later record could land at an old
    // address and would then pass for one already told.
    if (network->CarPoolList.empty()) {
        _built.clear();
        _tagged.clear();
        return lines;
    }
    for (const auto& record : network->CarPoolList) {
        // Skipping before anything is noted means a half-filled record gets another chance on the
        // next call.
        if (!record || !record->TruckPool || !record->TruckSerializer) continue;
        const auto& driver = record->TruckSerializer->PlayerRuntimeData;
        if (!driver) continue;
        // insert reports true only for an address not yet in the set. The spawn point reads -1
        // when no holder exists.
        if (_built.insert(record.get()).second) {
            const int point = TorvenNet_::MultiplayerSpawnPointHolder::Exists()
                                  ? TorvenNet_::MultiplayerSpawnPointHolder::Instance()->IndexFor(driver->ActorNumber)
                                  : -1;
            lines.push_back("Other truck built: " + driver->DisplayName.ToString() + ", " + record->TruckPool->ItemId +
                            ", spawn point " + std::to_string(point));
        }
        const Jov::TruckProperties* truck = record->TruckPool->TruckProperties.get();
        const auto* tag = truck ? truck->carNameCanvasController.get() : nullptr;
        // The insert stands last, so a tag still hidden or without its text is not marked as told.
        if (tag && tag->gameObject().activeInHierarchy() && tag->playerNameText &&
            _tagged.insert(record.get()).second)
            lines.push_back("Name tag: " + tag->playerNameText->text());
    }
    return lines;
}

}  // namespace content::play
