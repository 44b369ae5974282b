#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The data-protection notice over the settings: its text, the way on to the consent screen and the way back
// to the general settings.
class GDPRPopUp : public engine::Component {
public:
    static constexpr const char* kMessageKey = "gdpr_message_key";

    void OnStarted() override { Wire(); }
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> gdprText;
    engine::Ref<engine::Button> changeSettingsButton;
    engine::Ref<engine::Button> closeButton;

private:
    void Wire();
    void ShowGDPRPopUpPanel();
    void OnChangeSettings();
    void OnClose();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
