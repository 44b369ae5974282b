#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

// The login screen of the start-up. Its group is wired by the scene rather than taken from its own object.
class LoginPanel : public JovPanel {
public:
    void OnCreated() override {}
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> loginFacebook;
    engine::Ref<engine::Button> loginGoogle;
    engine::Ref<engine::Button> loginApple;
    engine::Ref<engine::Button> loginGuest;
    engine::Ref<engine::Image> backgroundImage;

private:
    void AddListeners();
    void OnLoginGoogle();
    void OnLoginApple();
    void OnLoginGuest();

    ControlHooks _controls;
    bool _listening = false;
};

}  // namespace Jov
