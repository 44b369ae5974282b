/*
 * Fills error dialog texts through the localisation manager, skipping the call when the text or
 * the manager is missing, and turns a click on a close button into the event that hides the error
 * canvas.
 */
#include "ui/framework/ErrorDialogText.h"

#include "core/events/groups/Error.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Jov::ErrorDialogText {

void Set(const std::string& key, const engine::Ref<engine::Text>& text) {
    if (text && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(key, text.get(), "");
}

void MakeCloseButton(ControlHooks& controls, const engine::Ref<engine::Button>& button) {
    controls.Click(button, &RaiseClose);
}

void RaiseClose() { Events::Error::HideEventCanvas.Call(); }

}  // namespace Jov::ErrorDialogText
