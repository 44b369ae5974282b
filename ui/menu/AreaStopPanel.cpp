#include "ui/menu/AreaStopPanel.h"

#include "backend/PlayFabManager.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Jov {

void AreaStopPanel::OnEnabled() {
    _hooks.Add(_kind.started, {this, &AreaStopPanel::StartStop});
    _hooks.Add(_kind.exited, {this, &AreaStopPanel::EndStop});
    _controls.Click(restExitButton, {this, &AreaStopPanel::Exit});
}

void AreaStopPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void AreaStopPanel::StartStop() {
    if (_stopRunning) return;
    _stopRunning = true;
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
    if (!energyBarImage) {
        BarFilled();
        return;
    }
    const engine::Ref<AreaStopPanel> self = this;
    _fillTween = engine::Tween::Fill(energyBarImage.get(), 1, kFillSeconds).OnComplete([self] {
        if (self) self->BarFilled();
    });
}

void AreaStopPanel::BarFilled() {
    SetExitUsable(true);
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateGameProfile(_kind.saveLabel);
    _kind.completed.Call();
}

// The truck is released only by the end of a stop that held it: the truck's hub also reports leaving the rest
// area when the truck merely drives through it, and releasing then would give the truck an old stop's speed.
void AreaStopPanel::EndStop() {
    _fillTween.Kill();
    if (_stopRunning && GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    _stopRunning = false;
    SetExitUsable(false);
    if (energyBarImage) energyBarImage->setFill(0);
}

void AreaStopPanel::Exit() { _kind.exited.Call(); }

void AreaStopPanel::SetExitUsable(bool usable) {
    if (!restExitButton) return;
    restExitButton->setInteractable(usable);
    restExitButton->setEnabled(usable);
}

}  // namespace Jov
