#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}

namespace Jov {

// The settings' legal pop-up: the data-protection notice, the privacy policy and the terms of use (both open
// the one privacy-policy page in the browser), and the way back to the general settings.
class LegalPopUp : public engine::Component {
public:
    void OnStarted() override { Wire(); }
    void OnEnabled() override { Wire(); }
    void OnDisabled() override { _controls.RemoveAll(); }

    engine::Ref<engine::Button> gDPRButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsOfUseButton;
    engine::Ref<engine::Button> closeButton;
    // The deployment's page, set by the scene; only a web address opens.
    std::string privacyPolicyLink;

private:
    void Wire();
    void OnGdpr();
    void OnPrivacyPolicy();
    void OnClose();

    ControlHooks _controls;
};

}  // namespace Jov
