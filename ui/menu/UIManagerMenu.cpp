#include "ui/menu/UIManagerMenu.h"

#include "backend/PlayFabManager.h"

namespace Jov {

void UIManagerMenu::OnStarted() {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfLeaderboard.UpdateStatics();
}

}  // namespace Jov
