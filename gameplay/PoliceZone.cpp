/*
 * Measures the distance to the truck each frame and reports crossings of the range to the UI, with
 * `inside` remembering the side last reported.
 */
#include "gameplay/PoliceZone.h"

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void PoliceZone::OnFrame() {
    if (!carTransform && GameManager::Instance && GameManager::Instance->rccController)
        carTransform = &GameManager::Instance->rccController->transform();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!carTransform || !ui) return;
    distanceFromCar = engine::Vector3::Distance(transform().position(), carTransform->position());
    // Checking `inside` makes a truck that stays at 60 m count as one entry, not one per frame.
    if (distanceFromCar < kRange && !inside) {
        inside = true;
        ui->PoliceCarZoneEntered(&gameObject());
    } else if (inside && distanceFromCar > kRange) {
        inside = false;
        ui->PoliceCarZoneExited(&gameObject());
    }
}

}  // namespace Jov
