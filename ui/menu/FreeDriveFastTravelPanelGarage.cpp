/*
 * Offers a free drive from one city and, on accepting, either starts it or opens the abort pop-up,
 * depending on the state in the cached game profile. Set stores the city and must come before
 * OpenPanel, since Accept reads freeTravelCity only when the button is clicked. OpenPanel shows
 * the group on this object, and Accept hides it again.
 */
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileGame.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/FreeDriveMission.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FreeDriveFastTravelPanelGarage, engine::Component, acceptButton, animationList,
                       freeTravelCity);

void FreeDriveFastTravelPanelGarage::Set(M::CityType city) {
    freeTravelCity = city;
    if (!acceptButton) return;
    // The pop-up is reused for city after city; without this, two calls of Set would make one
    // click accept twice.
    acceptButton->onClick.RemoveAllListeners();
    acceptButton->onClick.AddListener({this, &FreeDriveFastTravelPanelGarage::Accept});
}

void FreeDriveFastTravelPanelGarage::OpenPanel() {
    PanelActivator::ActivePanel(gameObject().Get<engine::PanelGroup>());
    for (const auto& animation : animationList) {
        if (!animation) continue;
        animation->Rebuild();
        animation->Play();
    }
}

// The order matters: the free travel resets the game profile that the start then fills, and the start reads
// the selection the second event stores.
void FreeDriveFastTravelPanelGarage::Accept() {
    const auto* backend = PlayFabManager::Instance.get();
    // A missing backend or game profile counts as not in game, so the drive starts.
    const bool inGame = backend && backend->pfProfile.profileGame &&
                        backend->pfProfile.profileGame->ProfileGameState == M::ProfileGameState::InGame;
    if (!inGame) {
        Events::UIMenu::FreeTravel.Call(freeTravelCity);
        M::MissionData drive = FreeDriveMission(freeTravelCity);
        Events::UIMenu::SelectFreeDrive.Call(drive);
        Events::UIMenu::StartFreeDrive.Call();
    } else {
        Events::UIMenu::ShowFastTravelAbortMissionPopUpPanel.Call();
    }
    // The pop-up closes on both paths, also when the abort question has just been asked.
    PanelActivator::DeActivePanel(gameObject().Get<engine::PanelGroup>());
}

}  // namespace Jov
