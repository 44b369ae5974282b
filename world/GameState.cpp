/*
 * Turns entering and leaving the state into an additive load and an unload of the game scene;
 * neither call waits for its task, and without a scene manager both only log.
 */
#include "world/GameState.h"

#include "engine/Log.h"
#include "world/BaseSceneManager.h"

namespace Jov {

void GameState::EnterState() {
    engine::Log::Info("Enter Game State");
    if (BaseSceneManager::Instance)
        BaseSceneManager::Instance->LoadSceneAsync(JovSceneType::GameScene, engine::LoadSceneMode::Additive).Forget();
}

void GameState::UpdateState() { engine::Log::Info("UpdateState"); }

void GameState::ExitState() {
    engine::Log::Info("Exit Game State");
    if (BaseSceneManager::Instance) BaseSceneManager::Instance->UnloadSceneAsync(JovSceneType::GameScene).Forget();
}

}  // namespace Jov
