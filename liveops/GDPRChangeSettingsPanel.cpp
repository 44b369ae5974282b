/*
 * Runs the consent screen as a two-state switch held in gdprState. The show event loads the state
 * from the stored preference, an agree press flips it and writes it back, and both paths end in
 * ShowChoice, which derives the images and buttons from it.
 */
#include "liveops/GDPRChangeSettingsPanel.h"

#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/ConsentPreferences.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

void GDPRChangeSettingsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowGDPRChangeSettingsPanel, {this, &GDPRChangeSettingsPanel::ShowGDPRChangeSettingsPanel});
    Wire();
}

void GDPRChangeSettingsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void GDPRChangeSettingsPanel::Wire() {
    // Start and enable both come here. With two hooks on the agree button, a single press would
    // flip the consent and flip it straight back.
    _controls.RemoveAll();
    _controls.Click(agreeButton, {this, &GDPRChangeSettingsPanel::SetButtons});
    _controls.Click(continueButton, {this, &GDPRChangeSettingsPanel::OnContinue});
    _controls.Click(quitGameButton, {this, &GDPRChangeSettingsPanel::OnQuitGame});
}

// The screen opens on the kept choice, so a consent withdrawn before a restart shows withdrawn and one press
// gives it again.
void GDPRChangeSettingsPanel::ShowGDPRChangeSettingsPanel() {
    gdprState = ConsentPreferences::HasUserConsent();
    // Without the localization manager the texts stay as they are, but the choice is still shown.
    if (LocalizationManager* texts = LocalizationManager::Instance.get()) {
        if (gdprTitleText) texts->SetTextAsync(kTitleKey, gdprTitleText.get(), "");
        if (gdprText) texts->SetTextAsync(kMessageKey, gdprText.get(), "");
    }
    ShowChoice();
}

void GDPRChangeSettingsPanel::SetButtons() {
    gdprState = !gdprState;
    // Stored at the press and not on continue, so the choice is kept however the screen is left.
    ConsentPreferences::SetUserConsent(gdprState);
    ShowChoice();
}

void GDPRChangeSettingsPanel::ShowChoice() {
    screen_parts::SetActive(disagreeImage, !gdprState);
    screen_parts::SetActive(quitGameButton, !gdprState);
    screen_parts::SetActive(agreeImage, gdprState);
    screen_parts::SetActive(continueButton, gdprState);
}

void GDPRChangeSettingsPanel::OnContinue() { Events::UIMenu::ShowGDPRPopUpPanel.Call(); }

void GDPRChangeSettingsPanel::OnQuitGame() { Events::UIMenu::OnAppQuit.Call(); }

}  // namespace Jov
