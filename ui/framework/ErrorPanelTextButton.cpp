/*
 * While enabled, turns three sources into a header and description pair: the TextButton rows of
 * the shared route table, the profile name reason and the backend failure events. These paths end
 * in ShowTexts, which passes localisation keys on to ErrorDialogText. Opening the dialog is not
 * done here; the handlers set texts and, for the backend events, write a log line.
 */
#include "ui/framework/ErrorPanelTextButton.h"

#include <nlohmann/json.hpp>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/localization/LocalizationConst.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/functions/AzureFunctionError.h"
#include "models/json/ModelEnum.h"
#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "ui/framework/ErrorDialogText.h"
#include "ui/framework/ErrorRoutes.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using Keys = LocalizationConst::Error;

void ErrorPanelTextButton::OnEnabled() {
    for (const ErrorRoute& route : ErrorRoutes()) {
        // A yes/no row is skipped, since its texts belong to another dialog's labels.
        if (route.kind != ErrorDialogKind::TextButton) continue;
        // Holding the route by reference works because the table behind the span is a static that
        // is never rebuilt.
        _hooks.AddLinked(this, *route.event, [this, &route] { ShowTexts(route.headerKey, route.descriptionKey); });
    }
    // A refused name says what is wrong with it beneath the header of the length refusal.
    _hooks.AddLinked(this, Events::UIInitialize::ShowErrorCreateProfileNameReason, [this](const std::string& key) {
        ShowTexts(Keys::MISSING_LINE_ERROR_HEADER_KEY, key);
    });
    _hooks.Add(Events::PlayFab::OnPlayFabError, {this, &ErrorPanelTextButton::OnPlayFabError});
    _hooks.Add(Events::PlayFab::OnPlayFabFunctionError, {this, &ErrorPanelTextButton::OnPlayFabFunctionError});
    _hooks.Add(Events::PlayFab::OnPlayFabFunctionContextError,
               {this, &ErrorPanelTextButton::OnPlayFabFunctionContextError});
    ErrorDialogText::MakeCloseButton(_controls, exitButton);
}

void ErrorPanelTextButton::OnDisabled() {
    // Undoes what OnEnabled registered, so enabling again does not leave two handlers on one
    // event.
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ErrorPanelTextButton::ShowTexts(const std::string& headerKey, const std::string& descriptionKey) {
    ErrorDialogText::Set(headerKey, headerText);
    ErrorDialogText::Set(descriptionKey, explanationText);
}

void ErrorPanelTextButton::ShowErrorMasterLeftRoomOnLobby() {
    ShowTexts(Keys::MASTER_LEFT_ROOM_ON_LOBBY_HEADER_KEY, Keys::MASTER_LEFT_ROOM_ON_LOBBY_DESCRIPTION_KEY);
}

void ErrorPanelTextButton::ShowSomethingWentWrong() {
    ShowTexts(Keys::SOMETHING_WENT_WRONG_HEADER_KEY, Keys::SOMETHING_WENT_WRONG_DESCRIPTION_KEY);
}

void ErrorPanelTextButton::OnPlayFabError(Events::Args::PlayFabError& error) {
    // A full disk is the one failure the player can mend, and only if told which it is.
    if (error.ErrorCode == platform::backend::PlayFabErrorCode::StorageFull)
        ShowTexts(Keys::DISK_FULL_ERROR_HEADER_KEY, Keys::DISK_FULL_ERROR_DESCRIPTION_KEY);
    else
        ShowSomethingWentWrong();
    // The numeric code is printed beside the name, so the line still identifies the failure if the
    // name is empty.
    engine::Log::Error("OnPlayFabError: " + error.ErrorName + " (" + std::to_string(static_cast<int>(error.ErrorCode)) +
                       "): " + error.ErrorMessage);
}

void ErrorPanelTextButton::OnPlayFabFunctionError(Events::Args::FunctionExecutionError& error) {
    ShowSomethingWentWrong();
    // The stack trace stays out: it is the service's inside, not the player's failure.
    const nlohmann::json report{{"ErrorName", error.ErrorName}, {"Message", error.Message}};
    // Dumped on one line, with invalid UTF-8 swapped for the replacement character; the default
    // strict handler would throw out of this event handler instead.
    engine::Log::Error("OnPlayFabFunctionError: " + report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ErrorPanelTextButton::OnPlayFabFunctionContextError(Events::Args::AzureFunctionError& error) {
    ShowSomethingWentWrong();
    // The message is optional, so a missing one leaves the line ending after the error type's
    // name.
    engine::Log::Error("OnPlayFabFunctionError: " + std::string(M::ModelEnum::Name(error.ErrorType)) + " " +
                       error.Message.value_or(""));
}

ENGINE_COPYABLE_DEFINE(ErrorPanelTextButton, engine::Component, headerText, explanationText, exitButton);

}  // namespace Jov
