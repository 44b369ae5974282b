#pragma once

#include <memory>

#include "engine/Task.h"

namespace MAVO3::Server::Domain::Models {
struct InventoryTruck;
struct ProfileGame;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class SpawnCustomizeHelper;
class SpawnHelper;
class SpawnManager;
struct TruckPool;

// The spawns of the game scene: the player's truck, dressed with its fitted parts and tuned with its upgrade
// values, at the gameplay screen's spawn point, then handed to the rest of the game.
class SpawnGameplayHelper {
public:
    SpawnGameplayHelper(SpawnManager& manager, SpawnHelper& helper, SpawnCustomizeHelper& customize)
        : spawnManager(manager), spawnHelper(helper), spawnCustomizeHelper(customize) {}

    // Spawns the player's truck (online through the room's spawner) and announces it: the spawner's and the
    // gameplay manager's current truck, Spawn.GameTruckSpawned, the driving camera, GamePlay.EnteredTruck, then
    // calipers and simple rims. Runs at once up to its first wait; without a truck nothing is announced.
    void InstantiateGameplayCarCall() { InstantiateGameplayCarCallAsync().Forget(); }
    // The offline spawn of the selected owned truck; none (logged) without a selected truck, or with one the
    // inventory lacks, or without a spawn point.
    engine::Task<std::shared_ptr<TruckPool>> InstantiateGameplayCar();
    // The delivery drop point: the point it would announce never exists, so nothing is placed or raised.
    void ShowGameplayDrop(MAVO3::Server::Domain::Models::ProfileGame&) { ++dropRequests; }
    // The owned truck the profile has selected, or none (logged: the drive would start without a truck).
    static std::shared_ptr<const MAVO3::Server::Domain::Models::InventoryTruck> SelectedOwnedTruck();

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
    SpawnCustomizeHelper& spawnCustomizeHelper;
    int dropRequests = 0;

private:
    engine::Task<> InstantiateGameplayCarCallAsync();
    // The profile's character where the truck starts (in a room, at the player's online spawn point), inactive,
    // as the spawner's current character.
    engine::Task<> ShowGameCharacter();
};

}  // namespace Jov
