/*
 * Passes presses of the walking controls on to the event bus and picks up the game profile when
 * those controls are shown. Bus handlers and clicks are added on enabling and removed on
 * disabling, so a disabled panel reacts to neither.
 */
#include "ui/menu/CharacterMovePanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/Button.h"
#include "models/profile/ProfileGame.h"

namespace Jov {

// profileGame is not copied; a copy gets its own at the next ShowCharacterPanel event.
ENGINE_COPYABLE_DEFINE(CharacterMovePanel, JovPanel, jumpButton, pauseButton, enterTruckButton);

void CharacterMovePanel::OnEnabled() {
    _hooks.Add(Events::UIGamePlay::ShowCharacterPanel, {this, &CharacterMovePanel::OnShowCharacterPanel});
    _hooks.Add(Events::GamePlay::EnteredToilet, {this, &CharacterMovePanel::OnToiletEvent});
    _hooks.Add(Events::GamePlay::ExitedToilet, {this, &CharacterMovePanel::OnToiletEvent});
    _hooks.Add(Events::GamePlay::StartedToilet, {this, &CharacterMovePanel::OnToiletEvent});
    _controls.Click(jumpButton, {this, &CharacterMovePanel::Jump});
    _controls.Click(pauseButton, {this, &CharacterMovePanel::PauseGame});
    _controls.Click(enterTruckButton, {this, &CharacterMovePanel::EnterTruck});
}

void CharacterMovePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Without a backend the profile taken earlier is kept.
void CharacterMovePanel::OnShowCharacterPanel() {
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
}

void CharacterMovePanel::Jump() { Events::UIGamePlay::Jump.Call(); }
void CharacterMovePanel::PauseGame() { Events::UIGamePlay::PauseGame.Call(); }
void CharacterMovePanel::EnterTruck() { Events::GamePlay::EnteredTruck.Call(); }

}  // namespace Jov
