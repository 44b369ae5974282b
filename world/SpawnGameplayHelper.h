#pragma once

namespace MAVO3::Server::Domain::Models {
struct ProfileGame;
}

namespace Jov {

class SpawnCustomizeHelper;
class SpawnHelper;
class SpawnManager;

// The spawns of the game scene. For now the delivery drop point is counted and placed nowhere.
class SpawnGameplayHelper {
public:
    SpawnGameplayHelper(SpawnManager& manager, SpawnHelper& helper, SpawnCustomizeHelper& customize)
        : spawnManager(manager), spawnHelper(helper), spawnCustomizeHelper(customize) {}

    void ShowGameplayDrop(MAVO3::Server::Domain::Models::ProfileGame&) { ++dropRequests; }

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
    SpawnCustomizeHelper& spawnCustomizeHelper;
    int dropRequests = 0;
};

}  // namespace Jov
