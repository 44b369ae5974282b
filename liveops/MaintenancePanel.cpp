#include "liveops/MaintenancePanel.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/App.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

void MaintenancePanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowMaintenancePanel, {this, &MaintenancePanel::ShowMaintenancePanel});
    _controls.Click(okButton, {this, &MaintenancePanel::OnOk});
}

void MaintenancePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// At once in both directions: the screen either stands in front of everything or is gone.
void MaintenancePanel::ShowMaintenancePanel(bool value) {
    if (value)
        PanelActivator::ActivePanel(canvasGroup);
    else
        PanelActivator::DeActivePanel(canvasGroup);
}

void MaintenancePanel::OnOk() { engine::App::Quit(); }

}  // namespace Jov
