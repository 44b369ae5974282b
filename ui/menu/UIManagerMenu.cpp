#include "ui/menu/UIManagerMenu.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/JovScene.h"
#include "engine/math/Vector2Int.h"

namespace Jov {

void UIManagerMenu::OnStarted() {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfLeaderboard.UpdateStatics();
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
}

}  // namespace Jov
