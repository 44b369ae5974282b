/*
 * Shows and hides one referenced object in answer to two gameplay events; the hooks last from
 * enabling to disabling, and a missing icon makes both handlers do nothing.
 */
#include "ui/menu/RestAreaIcon.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"

namespace Jov {

void RestAreaIcon::OnEnabled() {
    _hooks.Add(Events::GamePlay::EnteredRest, {this, &RestAreaIcon::OnEnteredRest});
    _hooks.Add(Events::GamePlay::ExitedRest, {this, &RestAreaIcon::OnExitedRest});
}

void RestAreaIcon::OnDisabled() {
    _hooks.RemoveAll();
}

void RestAreaIcon::OnEnteredRest() {
    if (restIcon) restIcon->SetActive(false);
}

void RestAreaIcon::OnExitedRest() {
    if (restIcon) restIcon->SetActive(true);
}

}  // namespace Jov
