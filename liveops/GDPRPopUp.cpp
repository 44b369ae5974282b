/*
 * Fills in the notice's text when its show event comes, and turns its two buttons into events that
 * lead to other panels.
 */
#include "liveops/GDPRPopUp.h"

#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Jov {

void GDPRPopUp::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowGDPRPopUpPanel, {this, &GDPRPopUp::ShowGDPRPopUpPanel});
    Wire();
}

void GDPRPopUp::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void GDPRPopUp::Wire() {
    // Start, enable and each showing run this, so it clears before adding; a second hook would
    // raise the button's event twice per press.
    _controls.RemoveAll();
    _controls.Click(changeSettingsButton, {this, &GDPRPopUp::OnChangeSettings});
    _controls.Click(closeButton, {this, &GDPRPopUp::OnClose});
}

void GDPRPopUp::ShowGDPRPopUpPanel() {
    if (LocalizationManager::Instance && gdprText) LocalizationManager::Instance->SetTextAsync(kMessageKey, gdprText.get(), "");
    Wire();
}

void GDPRPopUp::OnChangeSettings() { Events::UIMenu::ShowGDPRChangeSettingsPanel.Call(); }

void GDPRPopUp::OnClose() { Events::UIMenu::ShowSettingsPanel.Call(); }

}  // namespace Jov
