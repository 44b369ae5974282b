#include "ui/gameplay/GamePlayPanel.h"

#include "core/events/groups/UIGamePlay.h"

namespace Jov {

void GamePlayPanel::CameraChange() { Events::UIGamePlay::ChangeCamera.Call(); }

}  // namespace Jov
