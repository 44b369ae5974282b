/*
 * Uses the truck's started flag as a latch: a press that finds it set clears it and starts the
 * engine, and further presses return early while it stays cleared.
 */
#include "truck/GasButton.h"

#include "gameplay/MissionManager.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"

namespace Jov {

void GasButton::OnStarted() {
    TruckPressButton::OnStarted();
    missionManager = MissionManager::Instance;
    if (spawnManager) scp = spawnManager->currentTruckPool->TruckProperties;
}

void GasButton::OnPress(bool pressing) {
    if (!pressing || !scp || !scp->started) return;
    scp->started = false;
    if (rcc) rcc->StartEngine();
}

}  // namespace Jov
