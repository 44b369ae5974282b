/*
 * Answers the two door requests with local tweens on the transform each one carries, so it needs
 * no list of doors. The two handlers share the slide and differ in its duration.
 */
#include "truck/GarageDoorController.h"

#include "core/events/groups/GamePlay.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Jov {

void GarageDoorController::OnEnabled() {
    _hooks.Add(Events::GamePlay::garageDoorOC, {this, &GarageDoorController::DoorOpenClose});
    _hooks.Add(Events::GamePlay::garageDoorOCForFloorReset, {this, &GarageDoorController::GarageDoorOCForFloorReset});
}

void GarageDoorController::OnDisabled() { _hooks.RemoveAll(); }

void GarageDoorController::Slide(engine::Transform& door, bool left, float seconds) {
    // Only x is replaced; the door keeps its height and depth. The end is a fixed place, so asking
    // twice leaves the door at the same x.
    engine::Vector3 target = door.localPosition();
    target.x = left ? kLeftDoorOpenX : kRightDoorOpenX;
    engine::Tween::MoveLocal(&door, target, seconds).SetEase(engine::Ease::OutSine);
}

void GarageDoorController::DoorOpenClose(engine::Transform* door, LevelGarage level, bool left) {
    if (!door) return;
    if (level == LevelGarage::Level1) {
        Slide(*door, left, kSlideSeconds);
        return;
    }
    // Relative to where the door stands: from local (0, 3, 0) it ends at (0, 3.2, -6).
    engine::Tween::MoveLocal(door, door->localPosition() + engine::Vector3{0, 0.2f, -6}, kLiftSeconds)
        .SetEase(engine::Ease::Linear);
    engine::Tween::RotateLocal(door, {-90, 0, 0}, kLiftSeconds).SetEase(engine::Ease::Linear);
}

void GarageDoorController::GarageDoorOCForFloorReset(engine::Transform* door, LevelGarage level, bool left) {
    if (!door) return;
    if (level == LevelGarage::Level1) {
        Slide(*door, left, kSnapSeconds);
        return;
    }
    engine::Tween::RotateLocal(door, {90, 0, 0}, kSnapSeconds).SetEase(engine::Ease::OutSine);
}

}  // namespace Jov
