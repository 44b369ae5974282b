#include "truck/ParkHereRotation.h"

#include "engine/Transform.h"
#include "engine/rendering/Cameras.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

void ParkHereRotation::OnFrame() {
    if (!parkText || !engine::Cameras::Main() || !SpawnManager::Instance) return;
    const auto& truck = SpawnManager::Instance->currentTruckPool->RCC;
    if (!truck) return;
    engine::Transform& label = parkText->transform();
    label.LookAt(truck->transform().position());
    // Only the yaw toward the truck is kept, turned half round: the text faces the truck without tilting.
    label.setEulerAngles({0, label.eulerAngles().y + 180, 0});
}

}  // namespace Jov
