#include "ui/menu/FastTravelDontHaveTruckPopUpPanel.h"

#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FastTravelDontHaveTruckPopUpPanel, JovPanel, dontHaveTruckText, goShowroomButton,
                       closeButton);

void FastTravelDontHaveTruckPopUpPanel::OnEnabled() {
    Events::UIMenu::ShowFastTravelDontHaveTruckPopUpPanel += {this, &FastTravelDontHaveTruckPopUpPanel::OnShow};
    if (closeButton) closeButton->onClick.AddListener({this, &FastTravelDontHaveTruckPopUpPanel::OnClose});
    if (goShowroomButton) goShowroomButton->onClick.AddListener({this, &FastTravelDontHaveTruckPopUpPanel::OnGoShowroom});
}

void FastTravelDontHaveTruckPopUpPanel::OnDisabled() {
    Events::UIMenu::ShowFastTravelDontHaveTruckPopUpPanel -= {this, &FastTravelDontHaveTruckPopUpPanel::OnShow};
    if (closeButton) closeButton->onClick.RemoveAllListeners();
    if (goShowroomButton) goShowroomButton->onClick.RemoveAllListeners();
}

std::string FastTravelDontHaveTruckPopUpPanel::TextKey(M::RegionType region) {
    return kTextKeyPrefix + std::string(M::ModelEnum::Name(region));
}

void FastTravelDontHaveTruckPopUpPanel::OnShow(M::RegionType region) {
    if (dontHaveTruckText && LocalizationManager::Instance)
        LocalizationManager::Instance->SetTextAsync(TextKey(region), dontHaveTruckText.get(), "");
}

void FastTravelDontHaveTruckPopUpPanel::OnClose() { PanelActivator::DeActivePopUpWithEffect(canvasGroup, kPopUpSeconds, 0); }

void FastTravelDontHaveTruckPopUpPanel::OnGoShowroom() {
    PanelActivator::DeActivePopUpWithEffect(canvasGroup, kPopUpSeconds, 0);
    Events::UIMenu::ShowShowroomPanel.Call();
}

}  // namespace Jov
