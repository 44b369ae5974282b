/*
 * Brings the player's truck into the game scene and then tells the rest of the game about it.
 * Offline, the selected owned truck is looked up in the inventory, spawned at the screen's spawn
 * point, dressed and tuned; online, the room's spawner supplies the record, and both paths meet at
 * the same announcement. The player's character follows last, because the truck must be usable
 * even when the character fails. Spawns take time, so the manager is tested again after a wait
 * before its members are used.
 */
#include "world/SpawnGameplayHelper.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkSpawnManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraPool.h"
#include "truck/CarCollision.h"
#include "truck/CarInputListener.h"
#include "truck/TruckProperties.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnFailure.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"
#include "world/CharacterPool.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

using TorvenNet_::Management::General::NetworkManager;

// Exists() is asked first, so Instance() is reached only when there is a network manager; without
// one the drive counts as offline.
bool Online() {
    return NetworkManager::Exists() && NetworkManager::Instance()->IsConnected;
}

}  // namespace

SpawnCustomizeHelper::OwnedTruck SpawnGameplayHelper::SelectedOwnedTruck() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    // A missing backend, a missing profile and an unset id all end up as the empty string, so one
    // test covers the three.
    const std::string selected = general ? general->SelectedTruckInstanceId.value_or("") : std::string();
    if (selected.empty()) {
        engine::Log::Error("InstantiateGameplayCar: no truck is selected; the drive has no truck");
        return nullptr;
    }
    // The backend cannot be null here, since without it the id would be empty and the function
    // would have returned. The match is on the instance id, because two owned trucks of one model
    // share their ItemId.
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemInstanceId == selected) return truck;
    engine::Log::Error("InstantiateGameplayCar: the selected truck " + selected +
                       " is not in the inventory; the drive has no truck");
    return nullptr;
}

// The manager owns this helper: while the manager is there after an await, so is the helper.
engine::Task<> SpawnGameplayHelper::InstantiateGameplayCarCallAsync() {
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<TruckPool> record;
    if (Online()) {
        if (auto* online = TorvenNet_::Management::Spawning::NetworkSpawnManager::Instance)
            record = co_await online->InstantiateLocalPlayerCar();
    } else {
        record = co_await InstantiateGameplayCar();
    }
    // Online without a room spawner, the record was never filled, so the drive ends here
    // unannounced, as it does after a failed lookup.
    if (!manager || !record) co_return;

    // The current truck is set before the events go out, so a listener that asks the manager finds
    // the new one.
    spawnManager.SetCurrentTruck(record);
    Events::Spawn::GameTruckSpawned.Call(*record);
    if (CameraManager* cameras = CameraManager::Instance.get(); cameras && cameras->currentCameraPool)
        cameras->currentCameraPool->jovCameraType = JovCameraType::TPS;
    Events::GamePlay::EnteredTruck.Call();
    if (GameManager* game = GameManager::Instance.get()) {
        game->AssignCalipers(record->RCC);
        game->EnableRimLOD(false, record->RCC);
    }
    co_await ShowGameCharacter();
}

// The player's walker waits, inactive, where the truck starts; it comes out when the player gets out.
engine::Task<> SpawnGameplayHelper::ShowGameCharacter() {
    const engine::Ref<SpawnManager> manager(&spawnManager);
    PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    std::string characterId;
    // The profile names an owned instance, while the template is loaded by ItemId, so the
    // inventory translates one into the other. The id stays empty when nothing matches.
    if (general)
        for (const auto& owned : backend->pfInventory.characterList)
            if (owned && owned->ItemInstanceId == general->CharacterId) characterId = owned->ItemId.value_or("");
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (characterId.empty() || !ui || !ui->carSpawnPoint) {
        engine::Log::Error("ShowGameCharacter: no character or no car spawn point; the player cannot get out");
        co_return;
    }
    // In a room the walker waits at the player's own starting place, where the player's truck stands.
    using TorvenNet_::Management::Spawning::NetworkSpawnManager;
    // Kept for the step after the await, which also asks Online() again because the connection can
    // drop while the character loads.
    const bool inRoom = Online() && NetworkSpawnManager::Instance;
    const NetworkSpawnManager::Pose point =
        inRoom ? NetworkSpawnManager::SpawnPointOf(NetworkManager::Instance()->LocalRuntimePlayer.ActorNumber)
               : NetworkSpawnManager::Pose{ui->carSpawnPoint->position(), ui->carSpawnPoint->rotation()};
    std::shared_ptr<CharacterPool> character;
    // A missing template costs only the walker: the failure is logged, the record stays null and
    // the truck already announced is untouched.
    try {
        character = co_await spawnHelper.ShowCharacter(characterId, point.position, point.rotation, false);
    } catch (const SpawnFailure& failure) {
        engine::Log::Error(std::string("ShowGameCharacter: ") + failure.what());
    }
    if (!manager || !character || !character->CP) co_return;
    spawnManager.currentCharacterPool = character;
    // Networked first: online, the walker's manager takes the local player's networked character.
    if (inRoom && Online() && NetworkSpawnManager::Instance) NetworkSpawnManager::Instance->SetUpLocalGameCharacter();
    Events::Spawn::GameCharacterSpawnedDesperaced.Call(*character);
}

// A SpawnFailure from the truck or its parts is not caught here; it passes up through
// InstantiateGameplayCarCallAsync, so the truck is not announced.
engine::Task<std::shared_ptr<TruckPool>> SpawnGameplayHelper::InstantiateGameplayCar() {
    const engine::Ref<SpawnManager> manager(&spawnManager);
    const SpawnCustomizeHelper::OwnedTruck owned = SelectedOwnedTruck();
    if (!owned) co_return nullptr;
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui || !ui->carSpawnPoint) {
        engine::Log::Error("InstantiateGameplayCar: the game scene has no car spawn point; the drive has no truck");
        co_return nullptr;
    }
    const engine::Transform& point = *ui->carSpawnPoint;
    std::shared_ptr<TruckPool> record =
        co_await spawnHelper.ShowTruck(owned->ItemId.value_or(""), point.position(), point.rotation(), true);
    if (!manager || !record || !record->RCC) co_return nullptr;

    engine::GameObject& truck = record->RCC->gameObject();
    if (auto* listener = truck.Get<CarInputListener>()) listener->setEnabled(true);
    if (record->TruckProperties && record->TruckProperties->enterPoint)
        record->TruckProperties->enterPoint->gameObject().SetActive(false);

    co_await spawnCustomizeHelper.ShowPartWithInventoryTruck(record, owned, false);
    // The reference `truck` is usable after the wait only while RCC still stands, since it names
    // the object RCC sits on.
    if (!manager || !record->RCC) co_return nullptr;

    if (GameManager* game = GameManager::Instance.get()) {
        game->rccController = record->RCC;
        game->carCollision = truck.Get<CarCollision>();
        // Asked for by instance id, so two trucks of one model can have different values; both
        // reads come before the values are applied to the controller.
        game->GetPerformanceValues(owned->ItemInstanceId.value_or(""));
        game->GetDefaultPerformanceValues();
        game->SetPerformanceValues(record->RCC.get());
        game->carToEnter = &truck;
    }
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->currentDrivingCar = &truck;
    co_return record;
}

}  // namespace Jov
