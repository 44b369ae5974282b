/*
 * Binds two buttons while enabled: one opens the configured store link and leaves the panel as it
 * is, the other asks for the panel to be closed.
 */
#include "ui/menu/SteamDirectPanel.h"

#include "core/events/groups/UIMenu.h"
#include "core/helpers/WebLink.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(SteamDirectPanel, engine::Component, continueButton, closeButton, storeLink);

void SteamDirectPanel::OnEnabled() {
    _controls.Click(continueButton, {this, &SteamDirectPanel::Continue});
    _controls.Click(closeButton, {this, &SteamDirectPanel::Close});
}

void SteamDirectPanel::OnDisabled() {
    _controls.RemoveAll();
}

void SteamDirectPanel::Continue() { WebLink::Open(storeLink); }

// Closing goes through the menu event with false; the panel does not change its own visibility
// here.
void SteamDirectPanel::Close() { Events::UIMenu::ShowSteamDirectPanel.Call(false); }

}  // namespace Jov
