#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The on-foot weapon HUD: keeps the rifle crosshair centred under its aiming frame and shows or hides the
// action button (bound by the scene).
class WeaponHudController : public engine::Component {
public:
    engine::Ref<engine::GameObject> actionButton, riffleAim, riffleCrosshair;

    void OnStarted() override { SetRiffleCrosshair(); }

    void SetRiffleCrosshair();
    void SetEnableActionButton(bool enabled);

    ENGINE_COPYABLE(engine::Component, actionButton, riffleAim, riffleCrosshair);
};

}  // namespace Jov
