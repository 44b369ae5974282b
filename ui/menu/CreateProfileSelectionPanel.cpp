#include "ui/menu/CreateProfileSelectionPanel.h"

#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIInitialize.h"
#include "models/profile/ProfileGeneral.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

M::ProfileGeneral* General() {
    if (!PlayFabManager::Instance) return nullptr;
    auto& general = PlayFabManager::Instance->pfProfile.profileGeneral;
    if (!general) general = std::make_shared<M::ProfileGeneral>();
    return general.get();
}

}  // namespace

void CreateProfileSelectionPanel::OnEnabled() {
    Events::UIInitialize::CharacterSelected += {this, &CreateProfileSelectionPanel::OnCharacterSelected};
    Events::UIInitialize::TruckSelected += {this, &CreateProfileSelectionPanel::OnTruckSelected};
}

void CreateProfileSelectionPanel::OnDisabled() {
    Events::UIInitialize::CharacterSelected -= {this, &CreateProfileSelectionPanel::OnCharacterSelected};
    Events::UIInitialize::TruckSelected -= {this, &CreateProfileSelectionPanel::OnTruckSelected};
}

void CreateProfileSelectionPanel::OnCharacterSelected(const std::string& itemId) {
    if (M::ProfileGeneral* general = General()) general->CharacterId = itemId;
}

void CreateProfileSelectionPanel::OnTruckSelected(const std::string& itemId) {
    if (M::ProfileGeneral* general = General()) general->FavoriteTuckId = itemId;
}

}  // namespace Jov
