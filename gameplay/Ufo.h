#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

class VehicleController;

// A flying saucer that chases the player's truck, hovering above it, faster the farther behind it is, and
// keeping itself upright.
class Ufo : public engine::Component {
public:
    static constexpr float kHoverHeight = 20;
    static constexpr float kTurnTorque = 10000;
    static constexpr float kRightingTorque = 2000;
    static constexpr float kSpeedLead = 40;

    engine::Ref<engine::GameObject> followTarget;
    float moveSpeed = 0;
    float policeSpeed = 0;
    float maxSpeed = 0;
    float distanceFromCar = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Rigidbody> rbCar;
    engine::Ref<VehicleController> truckController;
    engine::Vector3 followPosition;

    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE_DECLARED;

private:
    // The player's truck, once there is one: the saucer waits idle until then.
    bool BindTruck();
};

}  // namespace Jov
