#include "liveops/GetProButton.h"

#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"

namespace Jov {

void GetProButton::OpenProPackPanel() {
    Events::UIMenu::ShowMainMenuPanel.Call();
    Events::UICommon::ShowProPackPanel.Call();
}

}  // namespace Jov
