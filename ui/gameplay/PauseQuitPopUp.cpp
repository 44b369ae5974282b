/*
 * Hooks the three buttons while the popup is enabled and turns their clicks into UI events; it
 * touches no panel or settings record itself.
 */
#include "ui/gameplay/PauseQuitPopUp.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/Button.h"

namespace Jov {

namespace UI = Events::UIGamePlay;

void PauseQuitPopUp::OnEnabled() {
    _controls.Click(acceptButton, {this, &PauseQuitPopUp::Accept});
    _controls.Click(closeButton, {this, &PauseQuitPopUp::Close});
    _controls.Click(cancelButton, {this, &PauseQuitPopUp::Close});
}

void PauseQuitPopUp::OnDisabled() { _controls.RemoveAll(); }

void PauseQuitPopUp::Accept() {
    // The save request goes out before the request to leave for the menu.
    UI::SaveSettingsPanel.Call();
    UI::BackMenuScene.Call();
}

void PauseQuitPopUp::Close() { UI::ShowPausePanelQuitPopUp.Call(false); }

}  // namespace Jov
