#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The error dialog whose sub-header names the refused thing (a talent, an achievement, an office); one close
// button.
class ErrorPanelHeaderTextButton final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> subHeaderText;
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Button> exitButton;

    // `subHeaderKey` is the event's argument, itself a localisation key.
    void ShowTexts(const std::string& headerKey, const std::string& subHeaderKey, const std::string& descriptionKey);

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
