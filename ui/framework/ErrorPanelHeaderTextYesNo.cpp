#include "ui/framework/ErrorPanelHeaderTextYesNo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ErrorDialogText.h"

namespace Jov {

void ErrorPanelHeaderTextYesNo::OnEnabled() {
    ErrorDialogText::MakeCloseButton(yesButton);
    ErrorDialogText::MakeCloseButton(noButton);
}

void ErrorPanelHeaderTextYesNo::OnDisabled() {
    if (yesButton) yesButton->onClick.RemoveAllListeners();
    if (noButton) noButton->onClick.RemoveAllListeners();
}

ENGINE_COPYABLE_DEFINE(ErrorPanelHeaderTextYesNo, engine::Component, headerText, subHeaderText, explanationText, yesButton, noButton);

}  // namespace Jov
