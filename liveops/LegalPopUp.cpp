#include "liveops/LegalPopUp.h"

#include "core/events/groups/UIMenu.h"
#include "core/helpers/WebLink.h"
#include "engine/ui/Button.h"

namespace Jov {

// The scene hands the buttons over after the pop-up is added and enabled, so they are wired again at the start.
void LegalPopUp::Wire() {
    _controls.RemoveAll();
    _controls.Click(gDPRButton, {this, &LegalPopUp::OnGdpr});
    _controls.Click(privacyPolicyButton, {this, &LegalPopUp::OnPrivacyPolicy});
    _controls.Click(termsOfUseButton, {this, &LegalPopUp::OnPrivacyPolicy});
    _controls.Click(closeButton, {this, &LegalPopUp::OnClose});
}

void LegalPopUp::OnGdpr() { Events::UIMenu::ShowGDPRPopUpPanel.Call(); }

void LegalPopUp::OnPrivacyPolicy() { WebLink::Open(privacyPolicyLink); }

void LegalPopUp::OnClose() { Events::UIMenu::ShowSettingsPanel.Call(); }

}  // namespace Jov
