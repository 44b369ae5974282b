/*
 * Sets the main menu panel's page at start, if a panel is registered.
 */
#include "core/scene/MenuManager.h"

#include "ui/menu/MainMenuPanel.h"

namespace Jov {

void MenuManager::OnStarted() {
    if (MainMenuPanel::Instance) MainMenuPanel::Instance->currentPanel = MainMenuPanel::kMainMenu;
}

}  // namespace Jov
