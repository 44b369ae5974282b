#pragma once

#include <memory>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "platform/vehicle/VehicleSettings.h"

namespace platform::vehicle {

// The body of a vehicle that sways on its own: on the controller's chassis object. The kit keeps its settings
// and leans; how it is set up and leans is the vehicle's own class's.
class VehicleChassis : public engine::Component {
public:
    std::shared_ptr<VehicleSettings> settings;
    engine::Ref<engine::Rigidbody> mainRigid;  // the controller's body, taken when created
    float chassisVerticalLean = 4;
    float chassisHorizontalLean = 4;
    float headVerticalLean = 4;
    float headHorizontalLean = 4;
    float horizontalLean = 0;  // degrees now
    float verticalLean = 0;
    engine::Vector3 headLocalPos;
    engine::Quaternion headLocalRot;

    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component, settings, mainRigid, chassisVerticalLean, chassisHorizontalLean,
                    headVerticalLean, headHorizontalLean, horizontalLean, verticalLean, headLocalPos, headLocalRot);
};

}  // namespace platform::vehicle
