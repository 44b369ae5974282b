/*
 * Turns one event into showing the canvas and a trigger exit into hiding it, sending a door event
 * first when the collider is the player's; the event is heard only while the component is enabled.
 */
#include "gameplay/PoliceDepartmentInManager.h"

#include "core/events/groups/GamePlay.h"
#include "gameplay/PlayerCollider.h"

namespace Jov {

void PoliceDepartmentInManager::OnEnabled() {
    _hooks.Add(Events::GamePlay::PoliceDeparmentInfo, {this, &PoliceDepartmentInManager::PoliceDeparmentInfo});
}

void PoliceDepartmentInManager::OnDisabled() { _hooks.RemoveAll(); }

void PoliceDepartmentInManager::PoliceDeparmentInfo() {
    if (canvas) canvas->SetActive(true);
}

void PoliceDepartmentInManager::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other)) Events::GamePlay::PoliceDoorOpenClose.Call(&transform(), false);
    if (canvas) canvas->SetActive(false);
}

}  // namespace Jov
