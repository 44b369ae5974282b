#include "gameplay/MissionManager.h"

#include "core/events/groups/UIMenu.h"
#include "models/profile/MissionData.h"

namespace Jov {

void MissionManager::OnEnabled() { Events::UIMenu::SelectFreeDrive += {this, &MissionManager::OnSelectFreeDrive}; }

void MissionManager::OnDisabled() { Events::UIMenu::SelectFreeDrive -= {this, &MissionManager::OnSelectFreeDrive}; }

void MissionManager::OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData&) {
    missionType = MAVO3::Server::Domain::Models::MissionType::FreeDrive;
}

}  // namespace Jov
