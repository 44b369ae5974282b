/*
 * Writes the message for a region in which the player has no truck, and closes the pop-up from
 * either button. The show event brings the region, whose name completes a localisation key; the
 * showroom button also asks for the showroom panel.
 */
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
    _hooks.Add(Events::UIMenu::ShowFastTravelDontHaveTruckPopUpPanel,
               {this, &FastTravelDontHaveTruckPopUpPanel::OnShow});
    _controls.Click(closeButton, {this, &FastTravelDontHaveTruckPopUpPanel::OnClose});
    _controls.Click(goShowroomButton, {this, &FastTravelDontHaveTruckPopUpPanel::OnGoShowroom});
}

void FastTravelDontHaveTruckPopUpPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

std::string FastTravelDontHaveTruckPopUpPanel::TextKey(M::RegionType region) {
    // The enum name is appended unchanged, so a region named X gives
    // "fast_travel_dont_have_truck_X". Renaming a region therefore changes the key its text is
    // looked up by.
    return kTextKeyPrefix + std::string(M::ModelEnum::Name(region));
}

void FastTravelDontHaveTruckPopUpPanel::OnShow(M::RegionType region) {
    // Only the text is set here. Without a text field or a localisation manager, the message stays
    // as it was.
    if (dontHaveTruckText && LocalizationManager::Instance)
        LocalizationManager::Instance->SetTextAsync(TextKey(region), dontHaveTruckText.get(), "");
}

void FastTravelDontHaveTruckPopUpPanel::OnClose() { PanelActivator::DeActivePopUpWithEffect(canvasGroup, kPopUpSeconds, 0); }

void FastTravelDontHaveTruckPopUpPanel::OnGoShowroom() {
    // The closing effect is started before the showroom is requested, with the same 0.4 seconds as
    // the close button.
    PanelActivator::DeActivePopUpWithEffect(canvasGroup, kPopUpSeconds, 0);
    Events::UIMenu::ShowShowroomPanel.Call();
}

}  // namespace Jov
