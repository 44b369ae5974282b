/*
 * Turns the guide points sideways on each physics step, following the steering wheel of a
 * controller found above this object.
 */
#include "truck/CarReverseController.h"

#include "engine/math/Quaternion.h"
#include "platform/vehicle/VehicleController.h"

namespace Jov {

void CarReverseController::OnPhysicsStep() {
    auto* controller = gameObject().FindAbove<platform::vehicle::VehicleController>();
    if (!controller || !controller->SteeringWheel) return;
    // A wheel reading of 0.5 bends the points by 10 degrees.
    const float bend = kBendPerSteer * controller->SteeringWheel->localRotation().x;
    for (const auto& point : backLinePoints)
        if (point) point->setLocalRotation(engine::Quaternion::Euler(0, bend, 0));
}

}  // namespace Jov
