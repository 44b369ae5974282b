#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

// The maintenance screen: shown when the backend has not delivered the catalogue in time, hidden when the
// start-up goes on. Its one button quits the game.
class MaintenancePanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> okButton;

private:
    void ShowMaintenancePanel(bool value);
    void OnOk();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
