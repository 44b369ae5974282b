/*
 * Eases yaw and height toward the followed car after each frame and places the camera from them.
 * Nothing moves until playerCar is set; the yaw is updated before Follow, which reads it.
 */
#include "platform/vehicle/ChaseCamera.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "platform/vehicle/VehicleController.h"

namespace platform::vehicle {

using engine::Mathf;

void ChaseCamera::SetPlayerCar(engine::GameObject& car) {
    playerCar = &car.transform();
    playerRigid = car.Get<engine::Rigidbody>();
    carController = car.Get<VehicleController>();
    // Starting from the new car's own yaw and height spares the camera a swing over from the
    // previous one.
    currentYaw = car.transform().eulerAngles().y;
    currentHeight = car.transform().position().y + followHeight;
    accumulatedAcceleration = 0;
}

void ChaseCamera::OnAfterFrame() {
    if (!playerCar) return;
    const float dt = static_cast<float>(engine::Time::frameDelta());
    const bool reversing = carController && carController->direction == -1;
    const float wantedYaw = playerCar->eulerAngles().y + (reversing ? 180.0f : 0.0f);
    // At yawDamping 3 and a frame of 0.02 s, 6% of the remaining turn is closed.
    currentYaw = Mathf::LerpAngle(currentYaw, wantedYaw, yawDamping * dt);
    if (carController)
        accumulatedAcceleration = Mathf::Lerp(accumulatedAcceleration, 20 * carController->acceleration, 3 * dt);
    Follow(dt);
}

void ChaseCamera::Follow(float frameTime) {
    const engine::Vector3 target = playerCar->position();
    currentHeight = Mathf::Lerp(currentHeight, target.y + followHeight, heightDamping * frameTime);
    engine::Vector3 place = target - engine::Quaternion::Euler(0, currentYaw, 0) * engine::Vector3::forward() * followDistance;
    // The eased height replaces the one computed above, so bumps reach the camera softened.
    place.y = currentHeight;
    transform().setPosition(place);
    transform().LookAt(target + lookAtOffset);
}

}  // namespace platform::vehicle
