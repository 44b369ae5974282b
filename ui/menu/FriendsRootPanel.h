#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
}

namespace Jov {

// The friends page: for now only its way back to the main menu.
class FriendsRootPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> backButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void BackButtonClick();
    ControlHooks _controls;
};

}  // namespace Jov
