/*
 * Turns each barrier event into a two-second tween of that door's local position or rotation. The
 * hook exists only between OnEnabled and OnDisabled. The event carries the door, the side flag and
 * the kind, so no door state is kept here.
 */
#include "truck/CargoLoadBarrierController.h"

#include <string>

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Jov {

void CargoLoadBarrierController::OnEnabled() {
    _hooks.Add(Events::GamePlay::cargoLoadDoorOC, {this, &CargoLoadBarrierController::BarrierOpenClose});
}

void CargoLoadBarrierController::OnDisabled() { _hooks.RemoveAll(); }

void CargoLoadBarrierController::BarrierOpenClose(engine::Transform* door, bool left, DoorType type) {
    if (!door) return;
    engine::Log::Info("BarrierOpenClose : " + door->gameObject().name() + (left ? "True" : "False"));
    const engine::Vector3 angles = door->localEulerAngles();
    engine::Tween tween;
    switch (type) {
        // Only x is replaced, with 23 for left and -23 otherwise; y and z keep their current
        // values.
        case DoorType::fenceBarrier: {
            engine::Vector3 target = door->localPosition();
            target.x = left ? kFenceOpenX : -kFenceOpenX;
            tween = engine::Tween::MoveLocal(door, target, kMoveSeconds);
            break;
        }
        // Here the flag means open: true tilts x to 90, false brings it back to 0.
        case DoorType::tollGate:
            tween = engine::Tween::RotateLocal(door, {left ? kOpenAngle : 0, angles.y, angles.z}, kMoveSeconds);
            break;
        case DoorType::ironBarrier:
            tween = engine::Tween::RotateLocal(door, {kOpenAngle, 0, angles.z}, kMoveSeconds);
            break;
        case DoorType::policeDoor:
            tween = engine::Tween::RotateLocal(door, {0, left ? kOpenAngle : -kOpenAngle, angles.z}, kMoveSeconds);
            break;
        case DoorType::cargoLoadBarrier:
        case DoorType::roroDoor:
            tween = engine::Tween::RotateLocal(door, {kOpenAngle, angles.y, angles.z}, kMoveSeconds);
            break;
        default: return;
    }
    // Only kinds that made a tween get here; an unknown kind has already returned.
    tween.SetEase(engine::Ease::OutSine);
}

}  // namespace Jov
