/*
 * Subscribes to the named error events while enabled and writes three localised texts per event:
 * header and description from the route, sub-header from the event's argument. Disabling drops
 * both the event and the button handlers.
 */
#include "ui/framework/ErrorPanelHeaderTextButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ErrorDialogText.h"
#include "ui/framework/ErrorRoutes.h"

namespace Jov {

void ErrorPanelHeaderTextButton::OnEnabled() {
    // Handlers keep a reference to their route, which stays valid because the span views a static
    // table.
    for (const NamedErrorRoute& route : NamedErrorRoutes())
        _hooks.AddLinked(this, *route.event, [this, &route](const std::string& name) {
            ShowTexts(route.headerKey, name, route.descriptionKey);
        });
    ErrorDialogText::MakeCloseButton(_controls, exitButton);
}

void ErrorPanelHeaderTextButton::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ErrorPanelHeaderTextButton::ShowTexts(const std::string& headerKey, const std::string& subHeaderKey,
                                           const std::string& descriptionKey) {
    ErrorDialogText::Set(headerKey, headerText);
    ErrorDialogText::Set(subHeaderKey, subHeaderText);
    ErrorDialogText::Set(descriptionKey, explanationText);
}

ENGINE_COPYABLE_DEFINE(ErrorPanelHeaderTextButton, engine::Component, headerText, subHeaderText, explanationText, exitButton);

}  // namespace Jov
