#include "world/SpawnMenuHelper.h"

#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

void SpawnMenuHelper::ShowMenuTruck(const std::string&) {
    ++requests;
    spawnManager.TruckSpawned(*spawnManager.currentTruckPool);
}

}  // namespace Jov
