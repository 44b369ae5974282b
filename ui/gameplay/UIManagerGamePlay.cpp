#include "ui/gameplay/UIManagerGamePlay.h"

#include "core/events/groups/JovScene.h"
#include "engine/math/Vector2Int.h"
#include "ui/framework/UIManagerErrorInfo.h"

namespace Jov {

// The drive is ready to be seen: the loading screen and the load's black cover come off.
void UIManagerGamePlay::OnStarted() {
    if (UIManagerErrorInfo::Instance) {
        UIManagerErrorInfo::Instance->CloseLoadingPanel();
        UIManagerErrorInfo::Instance->CloseFadePanel();
    }
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
}

}  // namespace Jov
