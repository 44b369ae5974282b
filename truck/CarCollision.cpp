#include "truck/CarCollision.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

void CarCollision::ChangePositionOfTruck() {
    if (!SpawnManager::Instance || !SpawnManager::Instance->currentTruckPool) return;
    const auto& truck = SpawnManager::Instance->currentTruckPool->RCC;
    if (truck) truck->transform().setPosition({toPositionX, toPositionY, toPositionZ});
}

}  // namespace Jov
