/*
 * Wires both buttons to the shared close while enabled and unhooks them on disable; it subscribes
 * to no error events, so its three texts are not written here.
 */
#include "ui/framework/ErrorPanelHeaderTextYesNo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ErrorDialogText.h"

namespace Jov {

void ErrorPanelHeaderTextYesNo::OnEnabled() {
    ErrorDialogText::MakeCloseButton(_controls, yesButton);
    ErrorDialogText::MakeCloseButton(_controls, noButton);
}

void ErrorPanelHeaderTextYesNo::OnDisabled() { _controls.RemoveAll(); }

ENGINE_COPYABLE_DEFINE(ErrorPanelHeaderTextYesNo, engine::Component, headerText, subHeaderText, explanationText, yesButton, noButton);

}  // namespace Jov
