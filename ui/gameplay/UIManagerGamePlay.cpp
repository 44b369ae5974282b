#include "ui/gameplay/UIManagerGamePlay.h"

#include "core/events/groups/JovScene.h"
#include "engine/math/Vector2Int.h"

namespace Jov {

void UIManagerGamePlay::OnStarted() { Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0}); }

}  // namespace Jov
