#include "ui/menu/RestAreaIcon.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"

namespace Jov {

void RestAreaIcon::OnEnabled() {
    Events::GamePlay::EnteredRest += {this, &RestAreaIcon::OnEnteredRest};
    Events::GamePlay::ExitedRest += {this, &RestAreaIcon::OnExitedRest};
}

void RestAreaIcon::OnDisabled() {
    Events::GamePlay::EnteredRest -= {this, &RestAreaIcon::OnEnteredRest};
    Events::GamePlay::ExitedRest -= {this, &RestAreaIcon::OnExitedRest};
}

void RestAreaIcon::OnEnteredRest() {
    if (restIcon) restIcon->SetActive(false);
}

void RestAreaIcon::OnExitedRest() {
    if (restIcon) restIcon->SetActive(true);
}

}  // namespace Jov
