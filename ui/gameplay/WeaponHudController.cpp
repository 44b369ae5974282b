/*
 * Centres the crosshair by reparenting it first, then zeroing its offset, which is measured from
 * the new parent; unset references are skipped.
 */
#include "ui/gameplay/WeaponHudController.h"

#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Jov {

void WeaponHudController::SetRiffleCrosshair() {
    if (!riffleCrosshair || !riffleAim) return;
    riffleCrosshair->SetParent(riffleAim.get());
    riffleCrosshair->transform().setLocalPosition(engine::Vector3{0, 0, 0});
}

void WeaponHudController::SetEnableActionButton(bool enabled) {
    if (actionButton) actionButton->SetActive(enabled);
}

}  // namespace Jov
