/*
 * Leads back from the truck pass screen: while it is enabled, a back click raises
 * `ShowMainMenuPanel`, whose listeners bring the menu up.
 */
#include "ui/menu/TruckPassPanel.h"

#include "core/events/groups/UIMenu.h"
#include "ui/framework/JovUIButton.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TruckPassPanel, JovPanel, backButton);

void TruckPassPanel::OnEnabled() {
    _controls.Click(backButton, {this, &TruckPassPanel::OnBack});
}

void TruckPassPanel::OnDisabled() {
    _controls.RemoveAll();
}

void TruckPassPanel::OnBack() { Events::UIMenu::ShowMainMenuPanel.Call(); }

}  // namespace Jov
