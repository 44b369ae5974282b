#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace platform::vehicle {

class VehicleController;

// The kit's third-person follower, on the main camera. After every frame it turns its yaw toward the target's
// (the other way round while the target reverses), gathers the target's acceleration, and then places the camera
// behind and above the target, looking at it. The placement is the Follow hook.
class ChaseCamera : public engine::Component {
public:
    float followDistance = 6.5f;
    float followHeight = 2;
    engine::Vector3 lookAtOffset{0, 1, 0};
    float extraHeight = 0;  // added by a vehicle's own follow terms; the kit's placement leaves it alone
    float yawDamping = 3;     // per second
    float heightDamping = 2;  // per second

    engine::Ref<engine::Transform> playerCar;
    engine::Ref<engine::Rigidbody> playerRigid;
    engine::Ref<VehicleController> carController;

    float currentYaw = 0;   // degrees
    float currentHeight = 0;
    // The target's acceleration, smoothed over about a third of a second and scaled by 20, so follow terms read
    // it in the tens while a vehicle speeds up or slows down.
    float accumulatedAcceleration = 0;

    // Follows that vehicle from now on: its transform, body and controller, then the camera snaps behind it.
    void SetPlayerCar(engine::GameObject& car);

    void OnAfterFrame() override;
    // Places and turns the camera for this frame; the target is there.
    virtual void Follow(float frameTime);

    ENGINE_COPYABLE(engine::Component, followDistance, followHeight, lookAtOffset, extraHeight, yawDamping,
                    heightDamping, playerCar, playerRigid, carController, currentYaw, currentHeight);
};

}  // namespace platform::vehicle
