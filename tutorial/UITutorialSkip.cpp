/*
 * Decides whether the skip control may stay, and carries out an early finish of the tutorial. The
 * profile's state is checked on enable, again when the backend client has started, and on every
 * tutorial state change; an unsuitable stage destroys the object. With isSkipping set, a bought
 * truck asks for the daily reward, and the claimed reward leads to CompleteSkip.
 */
#include "tutorial/UITutorialSkip.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "models/profile/ProfileGeneral.h"
#include "tutorial/TutorialManager.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void UITutorialSkip::OnCreated() {
    if (!Instance) Instance = this;
}

void UITutorialSkip::OnDestroyed() {
    // Callers ask Instance whether a skip part lives: a destroyed one must not answer.
    if (Instance.get() == this) Instance.reset();
}

void UITutorialSkip::OnEnabled() {
    _controls.Click(skipButton, {this, &UITutorialSkip::SkipButton});
    HideButton();
    _hooks.Add(Events::PlayFab::OnProfileTutorialStateChanged, {this, &UITutorialSkip::OnTutorialStateChanged});
    _hooks.AddLinked(this, Events::UITutorial::ShowGarageCreatedPanel, [this] { HideButton(); });
    _hooks.Add(Events::UIMenu::TruckBoughtForTutorial, {this, &UITutorialSkip::OnTruckBought});
    _hooks.Add(Events::PlayFab::OnDailyLoginRewardClaimed, {this, &UITutorialSkip::OnDailyLoginRewardClaimed});
    // Made with the start-up scene, the part is usually enabled before the backend client has read the profile:
    // it then decides once the client's start-up has.
    _hooks.AddLinked(this, Events::PlayFab::OnInitialized, [this](M::ProfileState) { CheckProfile(); });
    // Runs last because it may destroy this object; the hooks are in place by then, so an unread
    // profile is picked up through OnInitialized.
    CheckProfile();
}

void UITutorialSkip::CheckProfile() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const M::ProfileGeneral* general = backend ? backend->pfProfile.profileGeneral.get() : nullptr;
    if (!general) return;
    if (general->ProfileState != M::ProfileState::Tutorial) {
        // Returns at once, so the stage of a finished or not yet started tutorial is not looked
        // at.
        DestroySelf();
        return;
    }
    currentTutorialState = general->TutorialState;
    CheckTutorialState();
}

void UITutorialSkip::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // Going away in the middle of a skip takes the tutorials along; without a skip they are left
    // alone.
    if (isSkipping && TutorialManager::Instance) TutorialManager::Instance->DestroyTutorials();
}

void UITutorialSkip::CheckTutorialState() {
    // These stages lie outside the stretch that can be skipped. Any other stage keeps the part,
    // and only the button's visibility is left to settle.
    switch (currentTutorialState) {
        case M::TutorialState::None:
        case M::TutorialState::Create:
        case M::TutorialState::Done: DestroySelf(); return;
        default: break;
    }
    const bool garageCreated = TutorialManager::Instance &&
                               TutorialManager::Instance->currentTutorialLocalState == TutorialLocalState::GarageCreated;
    if (garageCreated || isSkipping) HideButton();
}

void UITutorialSkip::SkipButton() {
    if (GameManager::Instance) GameManager::Instance->OpenSkippedDialog();
}

void UITutorialSkip::HideButton() {
    if (skipButton) skipButton->gameObject().SetActive(false);
}

void UITutorialSkip::OnTutorialStateChanged(M::TutorialState state) {
    currentTutorialState = state;
    CheckTutorialState();
}

void UITutorialSkip::OnTruckBought() {
    // First half of the skip: the claim requested here comes back as OnDailyLoginRewardClaimed,
    // which completes it.
    if (isSkipping) Events::UICommon::DailyLoginRewardClaim.Call();
}

void UITutorialSkip::OnDailyLoginRewardClaimed() {
    if (isSkipping) {
        CompleteSkip();
        return;
    }
    // Without a skip, a claim just ends the need for this control.
    DestroySelf();
}

void UITutorialSkip::CompleteSkip() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (M::ProfileGeneral* general = backend ? backend->pfProfile.profileGeneral.get() : nullptr) {
        // Both states are set in the cached profile before UpdateGeneralProfile below, so that the
        // save finds them finished.
        general->ProfileState = M::ProfileState::Done;
        general->TutorialState = M::TutorialState::Done;
    }
    if (TutorialManager::Instance) TutorialManager::Instance->currentTutorialLocalState = TutorialLocalState::Done;
    if (backend) backend->pfProfile.UpdateGeneralProfile();
    Events::PlayFab::WaitingProcessClose.Call(false);
    JovSceneManager* loader = JovSceneManager::Instance.get();
    // Already in the menu, only its main panel has to be shown; from another scene the menu is
    // loaded instead. With no scene manager neither happens.
    if (loader && loader->currentSceneType == JovSceneType::MenuScene)
        Events::UIMenu::ShowMainMenuPanel.Call();
    else if (loader)
        loader->LoadSceneAsync(JovSceneType::MenuScene).Forget();
    DestroySelf();
}

void UITutorialSkip::DestroySelf() {
    // Cleared before the destroy request, so callers asking Instance stop finding this part right
    // away.
    if (Instance.get() == this) Instance.reset();
    engine::World::Destroy(&gameObject());
}

}  // namespace Jov
