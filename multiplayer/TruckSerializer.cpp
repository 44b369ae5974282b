/*
 * Decides at start whether a truck's name tag shows or hides, by comparing its driver's id with
 * the local player's. The record must be set before OnStarted, which otherwise does nothing.
 */
#include "multiplayer/TruckSerializer.h"

#include "engine/GameObject.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkSpawnReplication.h"
#include "truck/TruckProperties.h"

namespace TorvenNet_::Management::Spawning {

// currentPlayFabId is left out of the list, as OnStarted derives it from the record.
ENGINE_COPYABLE_DEFINE(TruckSerializer, engine::Component, truckProperties, PlayerRuntimeData);

void TruckSerializer::OnEnabled() {
    // A reference that is already set wins over the lookup.
    if (!truckProperties) truckProperties = gameObject().Get<Jov::TruckProperties>();
}

void TruckSerializer::OnStarted() {
    if (!PlayerRuntimeData) return;
    currentPlayFabId = PlayerRuntimeData->PlayFabId.ToString();
    using General::NetworkManager;
    const std::string local =
        NetworkManager::Exists() ? NetworkManager::Instance()->LocalClientData->PlayFabId.ToString() : std::string();
    if (currentPlayFabId != local) {
        SetDisplayName();
    } else if (truckProperties) {
        Replication::SetNameTag(*truckProperties, nullptr);
    }
}

void TruckSerializer::SetDisplayName() {
    if (!truckProperties || !PlayerRuntimeData) return;
    const std::string name = PlayerRuntimeData->DisplayName.ToString();
    Replication::SetNameTag(*truckProperties, &name);
}

}  // namespace TorvenNet_::Management::Spawning
