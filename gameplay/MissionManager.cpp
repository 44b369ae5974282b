#include "gameplay/MissionManager.h"

#include <memory>
#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "models/profile/MissionData.h"
#include "tutorial/UITutorialSkip.h"

namespace Jov {

void MissionManager::OnEnabled() {
    _hooks.Add(Events::UIMenu::SelectFreeDrive, {this, &MissionManager::OnSelectFreeDrive});
    _hooks.Add(Events::UIMenu::StartFreeDrive, {this, &MissionManager::OnStartFreeDrive});
    _hooks.Add(Events::UIMenu::StartQuickMission, {this, &MissionManager::OnStartQuickMission});
    _hooks.Add(Events::GamePlay::TrailerBraked, {this, &MissionManager::OnTrailerBraked});
    _hooks.Add(Events::UIGamePlay::ParkModeChanged, {this, &MissionManager::OnParkModeChanged});
}

void MissionManager::OnDisabled() { _hooks.RemoveAll(); }

// The record is kept as a copy: the raiser's own may change after the event.
void MissionManager::OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData& mission) {
    missionType = MAVO3::Server::Domain::Models::MissionType::FreeDrive;
    selectedMissionData = std::make_shared<MAVO3::Server::Domain::Models::MissionData>(mission);
}

void MissionManager::OnStartFreeDrive() { engine::Log::Info("StartFreeDrive: "); }

void MissionManager::OnStartQuickMission() { engine::Log::Info("StartQuickMission: "); }

void MissionManager::OnTrailerBraked() {
    if (UITutorialSkip::Instance && UITutorialSkip::Instance->skipButton)
        UITutorialSkip::Instance->skipButton->gameObject().SetActive(false);
}

void MissionManager::OnParkModeChanged(Parkmode mode) {
    engine::Log::Info("PARKMODE Changed" + std::string(Nested::TravelDeliveryPanel::ParkmodeName(mode)) +
                      std::string(Nested::TravelDeliveryPanel::ParkmodeName(tmpparkmode)));
    tmpparkmode = mode;
}

}  // namespace Jov
