/*
 * Links the friends page's back button to the main menu through the ShowMainMenuPanel event, with
 * the click hook kept only while the page is enabled.
 */
#include "ui/menu/FriendsRootPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"

namespace Jov {

void FriendsRootPanel::OnEnabled() {
    _controls.Click(backButton, {this, &FriendsRootPanel::BackButtonClick});
}

void FriendsRootPanel::OnDisabled() {
    _controls.RemoveAll();
}

void FriendsRootPanel::BackButtonClick() { Events::UIMenu::ShowMainMenuPanel.Call(); }

ENGINE_COPYABLE_DEFINE(FriendsRootPanel, JovPanel, backButton);

}  // namespace Jov
