#include "gameplay/CharacterManager.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/CameraManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"

namespace Jov {

bool CharacterManager::Walking() const {
    return currentCharacter && currentCharacter->gameObject().activeInHierarchy();
}

void CharacterManager::OnEnabled() { _hooks.Add(Events::GamePlay::EnteredTruck, {this, &CharacterManager::OnEnteredTruck}); }

void CharacterManager::OnDisabled() { _hooks.RemoveAll(); }

// The clubs are walked into; back in the truck the player has left them.
void CharacterManager::OnEnteredTruck() {
    if (JovSceneManager::Instance) JovSceneManager::Instance->UnloadClubScenes();
    StartRoutine(Board());
}

engine::Routine CharacterManager::Board() {
    co_await engine::Wait::GameSeconds(kBoardingSeconds);
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        CameraManager::Instance->mainCamera->gameObject().SetActive(true);
}

void CharacterManager::GotoPosition(engine::Transform* target) {
    if (target && currentCharacter) {
        engine::Transform& character = currentCharacter->transform();
        character.setPosition(target->position());
        character.setLocalRotation(target->localRotation());
    }
    if (UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->mapLoadingParent)
        UIManagerGamePlay::Instance->mapLoadingParent->SetActive(false);
}

}  // namespace Jov
