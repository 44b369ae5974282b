#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Jov {

// The consent screen over the settings. It opens on the choice the device keeps; the agree button gives or
// withdraws the consent, which takes effect at once (kept, handed to the ad SDK, and analytics stops or goes
// on). With the consent given the screen offers continue, back to the notice; withdrawn, only quitting, which
// restarts the game at the start-up scene.
class GDPRChangeSettingsPanel : public engine::Component {
public:
    static constexpr const char* kTitleKey = "gdpr_title_key";
    static constexpr const char* kMessageKey = "gdpr_message_key";

    void OnStarted() override { Wire(); }
    void OnEnabled() override;
    void OnDisabled() override;

    // The agree button's press: the choice flips and the screen shows it.
    void SetButtons();

    engine::Ref<engine::Text> gdprTitleText;
    engine::Ref<engine::Text> gdprText;
    engine::Ref<engine::Button> agreeButton;
    engine::Ref<engine::GameObject> disagreeImage;
    engine::Ref<engine::GameObject> agreeImage;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> quitGameButton;
    // Consent given.
    bool gdprState = true;

private:
    void Wire();
    void ShowGDPRChangeSettingsPanel();
    // The images and buttons of the choice now.
    void ShowChoice();
    void OnContinue();
    void OnQuitGame();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
