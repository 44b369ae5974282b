/*
 * Turns a trigger hit, or the call to open every door, into an event that carries the door's
 * transform, level and side; whoever listens to that event does the moving. The tween pair at the
 * end works without it.
 */
#include "truck/GarageDoor.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Jov {

void GarageDoor::OnEnabled() { _hooks.Add(Events::GamePlay::OpenAllGarageDoors, {this, &GarageDoor::OnOpenAllGarageDoors}); }

void GarageDoor::OnDisabled() { _hooks.RemoveAll(); }

void GarageDoor::OnOpenAllGarageDoors() {
    Events::GamePlay::garageDoorOCForFloorReset.Call(&transform(), garageLevel, left);
}

void GarageDoor::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    // Either the tag or the layer is enough to pass.
    if (!object.CompareTag(kPlayerTag) && object.layer() != kTruckLayer) return;
    Events::GamePlay::garageDoorOC.Call(&transform(), garageLevel, left);
    if (auto* box = gameObject().Get<engine::BoxCollider>()) box->setEnabled(false);
}

void GarageDoor::opendoor() {
    // Kept after finishing, so closedoor still has tweens to play backwards.
    engine::Tween::PathLocal(&transform(), konum, duration).SetEase(engine::Ease::InOutSine).SetAutoKill(false);
    // With duration 2 the move ends at 2 s and the turn at 2.32 s.
    engine::Tween::RotateLocal(&transform(), {rotation, 0, 0}, duration + kRotationExtraSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetAutoKill(false);
}

void GarageDoor::closedoor() { engine::Tween::PlayBackwards(&transform()); }

}  // namespace Jov
