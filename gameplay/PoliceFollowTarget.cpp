/*
 * Finds the truck's controller on demand, then each frame sets this transform's local z from the
 * speed: 80 km/h gives 2 units.
 */
#include "gameplay/PoliceFollowTarget.h"

#include "core/managers/GameManager.h"
#include "engine/Transform.h"
#include "truck/VehicleController.h"

namespace Jov {

void PoliceFollowTarget::OnFrame() {
    if (!truckController && GameManager::Instance) truckController = GameManager::Instance->rccController;
    if (!truckController) return;
    transform().setLocalPosition({0, 0, truckController->speed / kKmhPerUnitAhead});
}

}  // namespace Jov
