#include "ui/gameplay/UIManagerGamePlay.h"

#include "core/events/groups/JovScene.h"
#include "engine/math/Vector2Int.h"
#include "engine/timed/TimedCalls.h"
#include "ui/framework/UIManagerErrorInfo.h"

namespace Jov {

void UIManagerGamePlay::RegisterNamedOperations() {
    engine::TimedCalls::Register<UIManagerGamePlay>("EnterNoGravityZone", &UIManagerGamePlay::EnterNoGravityZone);
    engine::TimedCalls::Register<UIManagerGamePlay>("ExitNoGravityZone", &UIManagerGamePlay::ExitNoGravityZone);
}

// The drive is ready to be seen: the loading screen and the load's black cover come off.
void UIManagerGamePlay::OnStarted() {
    if (UIManagerErrorInfo::Instance) {
        UIManagerErrorInfo::Instance->CloseLoadingPanel();
        UIManagerErrorInfo::Instance->CloseFadePanel();
    }
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
}

}  // namespace Jov
