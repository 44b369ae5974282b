/*
 * Converts the marker's world position into the trailer's local space once, at start; without a
 * body or marker nothing changes.
 */
#include "platform/vehicle/VehicleTrailer.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace platform::vehicle {

void VehicleTrailer::OnStarted() {
    auto* body = Get<engine::Rigidbody>();
    if (body && centreOfMass) body->centreOfMass = transform().InverseTransformPoint(centreOfMass->position());
}

}  // namespace platform::vehicle
