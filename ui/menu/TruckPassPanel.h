#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

class JovUIButton;

// The truck pass screen, a group of the menu; its back button returns to the main menu.
class TruckPassPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<JovUIButton> backButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnBack();
    ControlHooks _controls;
};

}  // namespace Jov
