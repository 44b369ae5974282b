/*
 * While enabled, answers the door event by activating or deactivating the game object of whichever
 * transform it carries; a null one is ignored.
 */
#include "gameplay/PoliceDepartmentManager.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Jov {

void PoliceDepartmentManager::OnEnabled() {
    _hooks.Add(Events::GamePlay::PoliceDoorOpenClose, {this, &PoliceDepartmentManager::PoliceDoorOpenClose});
}

void PoliceDepartmentManager::OnDisabled() { _hooks.RemoveAll(); }

void PoliceDepartmentManager::PoliceDoorOpenClose(engine::Transform* door, bool open) {
    if (door) door->gameObject().SetActive(open);
}

}  // namespace Jov
