#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}

namespace Jov {

// The pause menu's leave-to-menu confirmation: accept saves the settings and goes to the menu, cancel and
// close take the question away.
class PauseQuitPopUp : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> acceptButton, closeButton, cancelButton;

private:
    void Accept();
    void Close();

    ControlHooks _controls;
};

}  // namespace Jov
