/*
 * Moves a drawn route onto the map by rewriting the line's own points. Each call transforms
 * whatever the line holds at that moment, so it must run once per drawn route: a second call would
 * scale and shift the same points again.
 */
#include "presentation/LineRendererPositionChanger.h"

#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

// Without a scene manager this gives None, which takes the default width and the lower lift.
JovSceneType CurrentSceneType() {
    return JovSceneManager::Instance ? JovSceneManager::Instance->currentSceneType : JovSceneType::None;
}

}  // namespace

void LineRendererPositionChanger::PositionChangeGameplay(CharacterPool*) {
    currentLineRender = gameObject().Get<engine::LineRenderer>();
    if (!currentLineRender) return;
    newPos = currentLineRender->GetPositions();
    // Scaling comes before the shift: with multiplier 0.5 and offset 10, 100 becomes 60.
    for (engine::Vector3& point : newPos) point = point * multiplier + additionalPosition;
    currentLineRender->SetPositions(newPos);
    const JovSceneType scene = CurrentSceneType();
    const float lineWidth = scene == JovSceneType::GameScene ? kGameSceneWidth : width;
    currentLineRender->setStartWidth(lineWidth);
    currentLineRender->setEndWidth(lineWidth);
    // Nothing to mark on an empty route.
    if (newPos.empty()) return;
    // Only the announced ends are raised; the line stays where it is.
    const float lift = scene == JovSceneType::MenuScene ? kMenuEndLift : kGameEndLift;
    const engine::Vector3 start = newPos.front() + engine::Vector3{0, lift, 0};
    const engine::Vector3 end = newPos.back() + engine::Vector3{0, lift, 0};
    Events::GamePlay::LineRendererPathCompleted.Call(start, end);
}

}  // namespace Jov
