/*
 * Switches the map camera on or off once a frame, from two flags and a comparison of its own pose
 * with the last one stored. Event handlers raise the flags and switch the camera on at once.
 * Clearing a flag switches nothing by itself: the next OnFrame does that.
 */
#include "presentation/MinimapCameraController.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"
#include "world/JovSceneManager.h"

namespace Jov {

void MinimapCameraController::OnEnabled() {
    _hooks.Add(Events::GamePlay::LineRendererPath, {this, &MinimapCameraController::LineRendererPathCompleted});
    _hooks.Add(Events::UIGamePlay::ShowMiniMapPanel, {this, &MinimapCameraController::ShowMiniMapPanel});
    _hooks.Add(Events::UICommon::ClearOnlineMissionMap, {this, &MinimapCameraController::SetMinimapBoolFalseForRender});
    _hooks.Add(Events::UIMenu::ClearQuickMissionMap, {this, &MinimapCameraController::SetMinimapBoolFalseForRender});
    _hooks.Add(Events::UIMenu::ClearFastTraveMap, {this, &MinimapCameraController::SetMinimapBoolFalseForRender});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &MinimapCameraController::SceneLoadCompleted});
}

void MinimapCameraController::OnDisabled() { _hooks.RemoveAll(); }

void MinimapCameraController::SetCamera(bool on) {
    if (c) c->setEnabled(on);
}

// Every point starts its own hold; the first to end clears the flag. The points of one route come in one frame,
// so their holds end together.
void MinimapCameraController::LineRendererPathCompleted(engine::Vector3) {
    boolLineRendererPathCompleted = true;
    SetCamera(true);
    StartRoutine(RouteHoldRoutine());
}

engine::Routine MinimapCameraController::RouteHoldRoutine() {
    co_await engine::Wait::GameSeconds(kRouteHoldSeconds);
    boolLineRendererPathCompleted = false;
}

void MinimapCameraController::ShowMiniMapPanel(bool) {
    minimapActive = true;
    SetCamera(true);
}

// Outside the menu scene, or with no scene manager, the request is ignored and the flag stays as
// it was.
void MinimapCameraController::SetMinimapBoolFalseForRender() {
    if (JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene)
        minimapActive = false;
}

void MinimapCameraController::SceneLoadCompleted(JovSceneType type) {
    if (type == JovSceneType::MenuScene) minimapActive = false;
}

// The pose is not stored during a route hold, so if the object moved meanwhile, the first frame
// after the hold still counts as movement and renders.
void MinimapCameraController::OnFrame() {
    if (boolLineRendererPathCompleted) {
        SetCamera(true);
    } else {
        const bool still = transform().position() == v3 && transform().rotation() == q3;
        // A still pose leaves the decision to the flag. With the flag down, an object that moves
        // in frame 10 and rests in frame 11 renders in 10 and is switched off in 11.
        SetCamera(still ? minimapActive : true);
        v3 = transform().position();
        q3 = transform().rotation();
        rt = c ? c->targetTexture : engine::Ref<engine::RenderTexture>{};
    }
    if (c && c->targetTexture != rt) SetCamera(true);
}

}  // namespace Jov
