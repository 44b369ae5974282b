#include "platform/vehicle/VehicleChassis.h"

#include "engine/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace platform::vehicle {

void VehicleChassis::OnCreated() {
    // The controller may not have taken its body yet, so the chassis takes it from the controller's object.
    if (!mainRigid)
        if (const VehicleController* car = gameObject().FindAbove<VehicleController>())
            mainRigid = car->Get<engine::Rigidbody>();
}

}  // namespace platform::vehicle
