#pragma once

#include <string>

#include "core/events/EventArgs.h"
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

// The error dialog with a header, a description and one close button. It fills its texts for the refusals
// routed to it and for the backend's failures, which it also logs.
class ErrorPanelTextButton final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Button> exitButton;

    void ShowTexts(const std::string& headerKey, const std::string& descriptionKey);
    // No event leads here; kept for the lobby, whose master leaving is not reported yet.
    void ShowErrorMasterLeftRoomOnLobby();

    // The log lines name the failure by its code and message only: a request's body, tickets and tokens
    // never reach the log.
    void OnPlayFabError(Events::Args::PlayFabError& error);
    void OnPlayFabFunctionError(Events::Args::FunctionExecutionError& error);
    void OnPlayFabFunctionContextError(Events::Args::AzureFunctionError& error);

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowSomethingWentWrong();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
