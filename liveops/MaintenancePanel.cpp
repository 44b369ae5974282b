#include "liveops/MaintenancePanel.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/App.h"

namespace Jov {

void MaintenancePanel::OnEnabled() {
    Events::UIInitialize::ShowMaintenancePanel += {this, &MaintenancePanel::ShowMaintenancePanel};
    if (okButton) okButton->onClick.AddListener({this, &MaintenancePanel::OnOk});
}

void MaintenancePanel::OnDisabled() {
    Events::UIInitialize::ShowMaintenancePanel -= {this, &MaintenancePanel::ShowMaintenancePanel};
    if (okButton) okButton->onClick.RemoveListener({this, &MaintenancePanel::OnOk});
}

// At once in both directions: the screen either stands in front of everything or is gone.
void MaintenancePanel::ShowMaintenancePanel(bool value) {
    if (!canvasGroup) return;
    canvasGroup->setOpacity(value ? 1.f : 0.f);
    canvasGroup->setInteractable(value);
    canvasGroup->setBlocksInput(value);
}

void MaintenancePanel::OnOk() { engine::App::Quit(); }

}  // namespace Jov
