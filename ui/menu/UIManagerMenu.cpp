#include "ui/menu/UIManagerMenu.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/JovScene.h"
#include "engine/math/Vector2Int.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "world/SpawnManager.h"

namespace Jov {

void UIManagerMenu::OnStarted() {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfLeaderboard.UpdateStatics();
    if (SpawnManager::Instance) {
        if (PlayFabManager::Instance && PlayFabManager::Instance->pfProfile.profileGeneral)
            SpawnManager::Instance->stii =
                PlayFabManager::Instance->pfProfile.profileGeneral->SelectedTruckInstanceId.value_or("");
        SpawnManager::Instance->OnShowMenuTruck();
        SpawnManager::Instance->ShowShowroomCharacter();
    }
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
    StartRoutine(LiftCovers());
}

engine::Routine UIManagerMenu::LiftCovers() {
    co_await engine::Wait::GameSeconds(1);
    if (!UIManagerErrorInfo::Instance) co_return;
    UIManagerErrorInfo::Instance->CloseLoadingPanel();
    UIManagerErrorInfo::Instance->CloseFadePanel();
}

void UIManagerMenu::OnEnabled() {
    platform::colorpicker::HSVPicker::onMouseDownColorPicker = {this, &UIManagerMenu::UpdateTruckMaterial};
}

void UIManagerMenu::OnDisabled() {
    // Only our own handler goes: another menu root may have taken the callback since.
    auto& callback = platform::colorpicker::HSVPicker::onMouseDownColorPicker;
    if (callback == engine::Delegate<engine::Color>(this, &UIManagerMenu::UpdateTruckMaterial)) callback = {};
}

}  // namespace Jov
