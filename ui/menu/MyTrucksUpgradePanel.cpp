/*
 * Leads from the upgrade screen back to the main menu. The button and the back key share one
 * handler, hooked up only while the panel is enabled. The handler swaps the panels, gives the
 * camera its menu type, shows the profile button again and resets the menu's panel names.
 */
#include "ui/menu/MyTrucksUpgradePanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "presentation/CameraManager.h"
#include "presentation/JovCameraType.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(MyTrucksUpgradePanel, JovPanel, backButton);

void MyTrucksUpgradePanel::OnEnabled() {
    _controls.Click(backButton, {this, &MyTrucksUpgradePanel::BackButtonClick});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &MyTrucksUpgradePanel::BackButtonClick});
}

void MyTrucksUpgradePanel::OnDisabled() {
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

void MyTrucksUpgradePanel::BackButtonClick() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // Either name is enough to pass. A second call after a successful one stops here, since both
    // names have changed by then.
    if (!menu || (menu->lastPanel != "upgrade" && menu->firstLockedPanel != "upgrade")) return;
    PanelActivator::DeActivePanel(canvasGroup);
    PanelActivator::ActivePanelWithFade(menu->MainMenuPanel, kMainMenuFadeSeconds, 0);
    if (CameraManager* cameras = CameraManager::Instance.get()) {
        cameras->currentCameraPool->jovCameraType = JovCameraType::CinematicMenu;
        cameras->ActivateCurrentCameraProperties(gameObject().name());
    }
    if (const TopBarWithProfilePanel* bar = menu->topBarWithProfile.get(); bar && bar->profileButton)
        bar->profileButton->gameObject().SetActive(true);
    // Both names are reset, because one left at "upgrade" would let the guard pass again.
    menu->lastPanel = "mainMenu";
    menu->firstLockedPanel.clear();
}

}  // namespace Jov
