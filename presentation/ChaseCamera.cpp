/*
 * Follows the player's truck after each frame, taking it from the spawn event or, if that was
 * missed, from the spawner's current truck. The base class runs the frame; Follow supplies the
 * placement from damped height, slope and acceleration.
 */
#include "presentation/ChaseCamera.h"

#include "core/events/groups/Spawn.h"
#include "core/managers/GameManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "platform/vehicle/VehicleWheel.h"
#include "truck/CarCollision.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

using engine::Mathf;

void ChaseCamera::OnEnabled() { _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &ChaseCamera::OnGameTruckSpawned}); }

void ChaseCamera::OnDisabled() { _hooks.RemoveAll(); }

void ChaseCamera::OnStarted() {
    _spawnManager = SpawnManager::Instance;
    _gameManager = GameManager::Instance;
    if (fog) fog->SetActive(true);
}

void ChaseCamera::OnGameTruckSpawned(TruckPool& truck) {
    if (truck.RCC) SetPlayerCar(truck.RCC->gameObject());
}

void ChaseCamera::OnAfterFrame() {
    if (!playerCar || !playerRigid) {
        // Taken from the instance when the camera started before the spawner did.
        if (!_spawnManager) _spawnManager = SpawnManager::Instance;
        const VehicleController* current =
            _spawnManager && _spawnManager->currentTruckPool ? _spawnManager->currentTruckPool->RCC.get() : nullptr;
        // Returns once the truck is taken, so following starts on the next frame.
        if (current) {
            SetPlayerCar(current->gameObject());
            return;
        }
    }
    platform::vehicle::ChaseCamera::OnAfterFrame();
}

// Compares the heights of the left wheels: rear at 2.0 and front at 1.5 give 0.5 times the factor,
// then clamped. A missing game manager, controller or wheel gives no extra height.
float ChaseCamera::SlopeHeight() const {
    const GameManager* game = _gameManager ? _gameManager.get() : GameManager::Instance.get();
    if (!game) return 0;
    const VehicleController* controller = game->rccController.get();
    if (!controller || !controller->RearLeftWheelCollider || !controller->FrontLeftWheelCollider) return 0;
    const float rear = controller->RearLeftWheelCollider->transform().position().y;
    const float front = controller->FrontLeftWheelCollider->transform().position().y;
    return Mathf::Clamp((rear - front) * kSlopeFactor, kMinExtraHeight, kMaxExtraHeight);
}

void ChaseCamera::Follow(float frameTime) {
    const engine::Vector3 target = playerCar->position();
    // Its presence decides the placement below, its grounded flag the damping. The height is
    // damped even while it is missing, so it has already been following the truck when placement
    // begins.
    const CarCollision* collision = CarCollision::Instance.get();
    const float damping =
        (collision && collision->grounded ? kGroundedHeightDamping : kAirborneHeightDamping) * frameTime;
    // currentHeight is the damped height without the slope term, so the term never feeds back into the damping.
    currentHeight = Mathf::Lerp(currentHeight, target.y + followHeight, damping);
    extraHeight = SlopeHeight();

    // Offline the placement waits for the truck's trigger hub; until then the camera stays on the target.
    if (collision) {
        const float change =
            Mathf::Clamp(accumulatedAcceleration / kAccelerationScale, kMinDistanceChange, kMaxDistanceChange);
        // Steps back from the target along the yaw alone, so the truck's pitch and roll don't
        // swing the camera. A change of 0.1 on a follow distance of 10 puts it 11 behind; the
        // height is then replaced.
        engine::Vector3 place = target - engine::Quaternion::Euler(0, currentYaw, 0) * engine::Vector3::forward() *
                                             (followDistance * (1 + change));
        place.y = currentHeight + extraHeight;
        transform().setPosition(place);
    } else {
        transform().setPosition(target);
    }
    transform().LookAt(target + engine::Vector3{0, lookAtOffset.y, 0});
}

}  // namespace Jov
