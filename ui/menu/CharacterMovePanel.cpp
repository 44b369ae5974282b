#include "ui/menu/CharacterMovePanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/Button.h"
#include "models/profile/ProfileGame.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterMovePanel, JovPanel, jumpButton, pauseButton, enterTruckButton);

void CharacterMovePanel::OnEnabled() {
    Events::UIGamePlay::ShowCharacterPanel += {this, &CharacterMovePanel::OnShowCharacterPanel};
    Events::GamePlay::EnteredToilet += {this, &CharacterMovePanel::OnToiletEvent};
    Events::GamePlay::ExitedToilet += {this, &CharacterMovePanel::OnToiletEvent};
    Events::GamePlay::StartedToilet += {this, &CharacterMovePanel::OnToiletEvent};
    if (jumpButton) jumpButton->onClick.AddListener({this, &CharacterMovePanel::Jump});
    if (pauseButton) pauseButton->onClick.AddListener({this, &CharacterMovePanel::PauseGame});
    if (enterTruckButton) enterTruckButton->onClick.AddListener({this, &CharacterMovePanel::EnterTruck});
}

void CharacterMovePanel::OnDisabled() {
    Events::UIGamePlay::ShowCharacterPanel -= {this, &CharacterMovePanel::OnShowCharacterPanel};
    Events::GamePlay::EnteredToilet -= {this, &CharacterMovePanel::OnToiletEvent};
    Events::GamePlay::ExitedToilet -= {this, &CharacterMovePanel::OnToiletEvent};
    Events::GamePlay::StartedToilet -= {this, &CharacterMovePanel::OnToiletEvent};
    for (const auto& button : {jumpButton, pauseButton, enterTruckButton})
        if (button) button->onClick.RemoveAllListeners();
}

void CharacterMovePanel::OnShowCharacterPanel() {
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
}

void CharacterMovePanel::Jump() { Events::UIGamePlay::Jump.Call(); }
void CharacterMovePanel::PauseGame() { Events::UIGamePlay::PauseGame.Call(); }
void CharacterMovePanel::EnterTruck() { Events::GamePlay::EnteredTruck.Call(); }

}  // namespace Jov
