#include "gameplay/MissionManager.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "models/profile/MissionData.h"

namespace Jov {

void MissionManager::OnEnabled() { _hooks.Add(Events::UIMenu::SelectFreeDrive, {this, &MissionManager::OnSelectFreeDrive}); }

void MissionManager::OnDisabled() { _hooks.RemoveAll(); }

void MissionManager::OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData&) {
    missionType = MAVO3::Server::Domain::Models::MissionType::FreeDrive;
}

void MissionManager::OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode mode) {
    engine::Log::Info("PARKMODE Changed" + std::string(Nested::TravelDeliveryPanel::ParkmodeName(mode)) +
                      std::string(Nested::TravelDeliveryPanel::ParkmodeName(tmpparkmode)));
    tmpparkmode = mode;
}

}  // namespace Jov
