#include "liveops/GetProButton.h"

#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void GetProButton::OpenProPackPanel() {
    Events::UIMenu::ShowMainMenuPanel.Call();
    // As the main menu's own button does: the offer's object is switched on before it is shown, or the show
    // reaches a screen that cannot be seen.
    if (UIManagerMenu* menu = UIManagerMenu::Instance.get(); menu && menu->proPackPanel) menu->proPackPanel->SetActive(true);
    Events::UICommon::ShowProPackPanel.Call();
}

}  // namespace Jov
