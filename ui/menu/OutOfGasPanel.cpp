/*
 * Answers fuel events and the two buttons while the panel is enabled. A pay press and the
 * OnBuyUseFuel event both end in HideGroup, while a watch press frees the truck's body and raises
 * FuelVideo without hiding the panel.
 */
#include "ui/menu/OutOfGasPanel.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "truck/VehicleController.h"
#include "ui/framework/PanelActivator.h"
#include "world/SpawnManager.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(OutOfGasPanel, engine::Component, watchButton, payButton, payText, _zeroFuelPenaly);

void OutOfGasPanel::OnEnabled() {
    _hooks.Add(Events::PlayFab::OnBuyUseFuel, {this, &OutOfGasPanel::HideGroup});
    _hooks.Add(Events::GamePlay::FuelFail, {this, &OutOfGasPanel::OnFuelEvent});
    _hooks.Add(Events::PlayFab::OnFuelEmpty, {this, &OutOfGasPanel::OnFuelEvent});
    _controls.Click(payButton, {this, &OutOfGasPanel::Pay});
    _controls.Click(watchButton, {this, &OutOfGasPanel::Watch});
}

void OutOfGasPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void OutOfGasPanel::HideGroup() { PanelActivator::DeActivePanel(gameObject().Get<engine::PanelGroup>()); }

void OutOfGasPanel::Pay() {
    // With the guard at 2 seconds, a press at 10.0 hides the panel, one at 11.5 returns here, and
    // one after 12.0 counts again.
    if (_isPayButtonClicked) return;
    _isPayButtonClicked = true;
    // The callback runs after Pay has returned, so it tests this reference before it touches the
    // panel.
    const engine::Ref<OutOfGasPanel> self = this;
    engine::Tween::DelayedCall(kPayGuardSeconds, [self] {
        if (self) self->_isPayButtonClicked = false;
    }).SetLink(&gameObject());
    HideGroup();
}

// The truck's body is let go at once, standing still, before the video is asked for.
void OutOfGasPanel::Watch() {
    // Without a spawner, a truck or a body the physics step is skipped, but the video is still
    // requested.
    const auto* spawner = SpawnManager::Instance.get();
    const VehicleController* truck = spawner ? spawner->currentTruckPool->RCC.get() : nullptr;
    if (auto* body = truck ? truck->gameObject().Get<engine::Rigidbody>() : nullptr) {
        body->kinematic = false;
        body->setVelocity({});
    }
    Events::UIGamePlay::FuelVideo.Call();
}

}  // namespace Jov
