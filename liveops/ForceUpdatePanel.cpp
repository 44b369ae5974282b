/*
 * Listens for the two start-up events that ask for an app update and answers button presses with
 * events of its own. The two show handlers differ only in whether the later button is there.
 */
#include "liveops/ForceUpdatePanel.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/ui/Button.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

void ForceUpdatePanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowAppVersionForcePanel, {this, &ForceUpdatePanel::ShowAppVersionForcePanel});
    _hooks.Add(Events::UIInitialize::ShowAppVersionOptionalPanel, {this, &ForceUpdatePanel::ShowAppVersionOptionalPanel});
    Wire();
}

void ForceUpdatePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void ForceUpdatePanel::Wire() {
    // OnStarted and OnEnabled both run this, so the old hooks go first; otherwise one press would
    // call its handler twice.
    _controls.RemoveAll();
    _controls.Click(updateButton, {this, &ForceUpdatePanel::OnUpdate});
    _controls.Click(laterButton, {this, &ForceUpdatePanel::OnLater});
}

// The start-up screens' switcher fades the screen in on the same events; the panel makes it stand at once.
void ForceUpdatePanel::ShowAppVersionForcePanel() {
    screen_parts::SetActive(laterButton, false);
    if (canvasGroup) canvasGroup->setOpacity(1);
}

void ForceUpdatePanel::ShowAppVersionOptionalPanel() {
    screen_parts::SetActive(laterButton, true);
    if (canvasGroup) canvasGroup->setOpacity(1);
}

void ForceUpdatePanel::OnUpdate() { Events::UIInitialize::UpdateAppVersion.Call(); }

void ForceUpdatePanel::OnLater() {
    // The screen is dismissed first, so whatever the event starts finds it already on its way out.
    PanelActivator::DeActivePanel(canvasGroup);
    Events::UIInitialize::ContinueAppVersion.Call();
}

}  // namespace Jov
