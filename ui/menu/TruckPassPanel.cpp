#include "ui/menu/TruckPassPanel.h"

#include "core/events/groups/UIMenu.h"
#include "ui/framework/JovUIButton.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TruckPassPanel, JovPanel, backButton);

void TruckPassPanel::OnEnabled() {
    if (backButton) backButton->onClick.AddListener({this, &TruckPassPanel::OnBack});
}

void TruckPassPanel::OnDisabled() {
    if (backButton) backButton->onClick.RemoveListener({this, &TruckPassPanel::OnBack});
}

void TruckPassPanel::OnBack() { Events::UIMenu::ShowMainMenuPanel.Call(); }

}  // namespace Jov
