#pragma once

#include <span>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/ErrorRoutes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The yes/no error dialog. Its yes button runs the action of the refusal shown last (most open the shop); its
// no button closes. The guarded close refuses the yes button for two seconds after a press, so a second press
// does not close twice.
class ErrorPanelTextYesNo final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    bool _isYesButtonClicked = false;

    void ShowTexts(const std::string& headerKey, const std::string& descriptionKey);
    // The yes button's run-time actions become exactly these steps, in order.
    void SetYesAction(std::span<const ErrorYesStep> steps);
    void OnYesButtonClick();
    void ResetYesButton();

    ENGINE_COPYABLE_DECLARED;

private:
    void Run(ErrorYesStep step);
    engine::Routine ReArmYesButton();

    EventHooks _hooks;
    ControlHooks _controls;
    // The yes button's action, replaced by each refusal shown.
    ControlHooks _yesAction;
};

}  // namespace Jov
