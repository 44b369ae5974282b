/*
 * Closes the garage-created step and marks the tutorial finished in the player's profile. The
 * continue button opens the camera fade and starts HandOver, which waits, raises the mission and
 * main-menu events, calls TutorialStateDone, waits again and switches the fade off. Without a
 * general profile nothing is marked done, yet the hand-over still runs to its end.
 */
#include "tutorial/TutorialGarageCreatedPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/uieffects/UIParticles.h"
#include "presentation/CameraManager.h"
#include "tutorial/TutorialManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {
constexpr float kRevealOpacity = 0.1f;
}

void TutorialGarageCreatedPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowGarageCreatedPanel, {this, &TutorialGarageCreatedPanel::OnShow});
    _controls.Click(continueButton, {this, &TutorialGarageCreatedPanel::OnContinue});
}

bool TutorialGarageCreatedPanel::Revealed(const engine::PanelGroup& group) const {
    return group.opacity() >= kRevealOpacity;
}

void TutorialGarageCreatedPanel::OnShow() {
    NoteMissing("TutorialGarageCreatedPanel", {{"continueButton", !continueButton},
                                               {"confettiEffect", !confettiEffect},
                                               {"animationList", AnimationListIncomplete()}});
    Record(TutorialLocalState::GarageCreated);
    PlayAnimation();
}

void TutorialGarageCreatedPanel::PlayConfettiEffect() {
    if (confettiEffect) confettiEffect->Play();
}

void TutorialGarageCreatedPanel::OnContinue() {
    if (CameraManager::Instance) CameraManager::Instance->OpenTutorialFade();
    StartRoutine(HandOver());
}

engine::Routine TutorialGarageCreatedPanel::HandOver() {
    // The fade was opened just before, so the panels change kHandOverSeconds of game time into it.
    co_await engine::Wait::GameSeconds(kHandOverSeconds);
    Events::UITutorial::ShowSelectMissionPanel.Call();
    Events::UIMenu::ShowMainMenuPanelTweenCompleted.Call();
    TutorialStateDone();
    co_await engine::Wait::GameSeconds(kFadeOffSeconds);
    // Tested anew after the waits, since the manager or its fade object may be gone by now.
    if (CameraManager::Instance && CameraManager::Instance->tutorialFade)
        CameraManager::Instance->tutorialFade->SetActive(false);
}

void TutorialGarageCreatedPanel::TutorialStateDone() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    M::ProfileGeneral* general = backend ? backend->pfProfile.profileGeneral.get() : nullptr;
    if (!general) {
        engine::Log::Warning("TutorialStateDone: the general profile has not been read");
        return;
    }
    general->ProfileState = M::ProfileState::Done;
    general->TutorialState = M::TutorialState::Done;
    // Reached only with a profile at hand, so this function does not set the local step to done
    // while the profile stays unfinished.
    if (TutorialManager::Instance) TutorialManager::Instance->currentTutorialLocalState = TutorialLocalState::Done;
    // The favourite is an item id, but the selection needs the instance id of an owned truck, so
    // the first owned truck of that item is taken. With items A, B, B as instances 1, 2, 3 and
    // favourite B, instance 2 is selected; without a match the selection stays as it was.
    if (general->FavoriteTuckId) {
        for (const auto& truck : backend->pfInventory.truckList) {
            if (!truck || truck->ItemId != general->FavoriteTuckId) continue;
            general->SelectedTruckInstanceId = truck->ItemInstanceId;
            break;
        }
    }
    // Called after the states and the selected truck are set, so that one update can carry them
    // all.
    backend->pfProfile.UpdateGeneralProfile();
    if (backend->pfProfile.profileGame) backend->pfProfile.profileGame->ProfileGameState = M::ProfileGameState::InGame;
}

}  // namespace Jov
