/*
 * Passes both menu transitions to BaseSceneManager without waiting for them to finish, so the menu
 * may still be loading when EnterState returns. Without a manager instance, they only log.
 */
#include "world/MenuState.h"

#include "engine/Log.h"
#include "world/BaseSceneManager.h"

namespace Jov {

void MenuState::EnterState() {
    engine::Log::Info("Enter Menu State");
    if (BaseSceneManager::Instance)
        BaseSceneManager::Instance->LoadSceneAsync(JovSceneType::MenuScene, engine::LoadSceneMode::Single).Forget();
}

void MenuState::UpdateState() { engine::Log::Info("UpdateState"); }

void MenuState::ExitState() {
    engine::Log::Info("Exit Menu State");
    if (BaseSceneManager::Instance) BaseSceneManager::Instance->UnloadSceneAsync(JovSceneType::MenuScene).Forget();
}

}  // namespace Jov
