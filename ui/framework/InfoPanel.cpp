/*
 * Fills two texts from localisation keys and then fades the panel in, with two buttons that fade
 * it out again. The button hooks live only while the component is enabled.
 */
#include "ui/framework/InfoPanel.h"

#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

void InfoPanel::OnEnabled() {
    _controls.Click(closeButton, {this, &InfoPanel::CloseInfoPanel});
    _controls.Click(closeBackgroundButton, {this, &InfoPanel::CloseInfoPanel});
}

// Pairs with OnEnabled, which adds both hooks on every enable; without this they would pile up.
void InfoPanel::OnDisabled() { _controls.RemoveAll(); }

void InfoPanel::SetInfo(const std::string& headerKey, const std::string& descriptionKey) {
    // Without a localisation manager the texts keep what they showed, and the panel still opens.
    if (LocalizationManager* localization = LocalizationManager::Instance.get()) {
        if (headerText) localization->SetTextAsync(headerKey, headerText.get(), "");
        if (descriptionText) localization->SetTextAsync(descriptionKey, descriptionText.get(), "");
    }
    OpenInfoPanel();
}

// Fades the group directly and not through JovPanel's own fade, so IsActive does not change.
void InfoPanel::OpenInfoPanel() { PanelActivator::ActivePanelWithFade(canvasGroup, kFadeSeconds, 0); }

void InfoPanel::CloseInfoPanel() { PanelActivator::DeActivePanelWithFade(canvasGroup, kFadeSeconds, 0); }

ENGINE_COPYABLE_DEFINE(InfoPanel, JovPanel, closeButton, closeBackgroundButton, headerText, descriptionText);

}  // namespace Jov
