/*
 * Looks up the controller once at start; without a spawner it stays unset.
 */
#include "truck/TruckPressButton.h"

#include "world/SpawnManager.h"

namespace Jov {

void TruckPressButton::OnStarted() {
    spawnManager = SpawnManager::Instance;
    if (spawnManager) rcc = spawnManager->currentTruckPool->RCC;
}

}  // namespace Jov
