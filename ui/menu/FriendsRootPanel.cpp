#include "ui/menu/FriendsRootPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"

namespace Jov {

void FriendsRootPanel::OnEnabled() {
    if (backButton) backButton->onClick.AddListener({this, &FriendsRootPanel::BackButtonClick});
}

void FriendsRootPanel::OnDisabled() {
    if (backButton) backButton->onClick.RemoveListener({this, &FriendsRootPanel::BackButtonClick});
}

void FriendsRootPanel::BackButtonClick() { Events::UIMenu::ShowMainMenuPanel.Call(); }

ENGINE_COPYABLE_DEFINE(FriendsRootPanel, JovPanel, backButton);

}  // namespace Jov
