#pragma once

#include <memory>

#include "engine/Task.h"
#include "world/TruckPool.h"

namespace TorvenNet_::Management::Spawning {

// Puts the players of an online room into the world. Online spawning comes with the network layer; until then
// the local player's truck is never placed by it.
class NetworkSpawnManager {
public:
    static inline NetworkSpawnManager* Instance = nullptr;

    NetworkSpawnManager() { Instance = this; }
    ~NetworkSpawnManager() {
        if (Instance == this) Instance = nullptr;
    }
    NetworkSpawnManager(const NetworkSpawnManager&) = delete;
    NetworkSpawnManager& operator=(const NetworkSpawnManager&) = delete;

    // The local player's truck at the room's spawn point; none while online spawning does not exist.
    engine::Task<std::shared_ptr<Jov::TruckPool>> InstantiateLocalPlayerCar() { co_return nullptr; }

    std::shared_ptr<Jov::TruckPool> LocalPlayerCarPool;

    // The spawner's bus handlers; it has none until online spawning exists.
    void AddEvents() {}
    void RemoveEvents() {}
};

}  // namespace TorvenNet_::Management::Spawning
