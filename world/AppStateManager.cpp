/*
 * Keeps one state object per top-level scene type and switches between them in ChangeState. The
 * states are built once and reused, so what a state object holds lasts from one visit to the next.
 */
#include "world/AppStateManager.h"

#include <string>

#include "engine/Log.h"
#include "world/GameState.h"
#include "world/InitState.h"
#include "world/JovSceneManager.h"
#include "world/MenuState.h"

namespace Jov {

AppStateManager::AppStateManager() {
    _states.emplace(JovSceneType::Initialize, std::make_unique<InitState>());
    _states.emplace(JovSceneType::MenuScene, std::make_unique<MenuState>());
    _states.emplace(JovSceneType::GameScene, std::make_unique<GameState>());
}

void AppStateManager::ChangeState(JovSceneType type) {
    if (type == _currentStateType) return;
    const auto next = _states.find(type);
    if (next == _states.end()) {
        // Leaving the state that runs for one that does not exist would leave the application in none.
        engine::Log::Error("[AppStateManager] - ChangeState: RETURN -> No state for (SceneType: " +
                           std::string(JovSceneManager::SceneKey(type)) + ")");
        return;
    }
    if (_currentState) _currentState->ExitState();
    // Type and state are both updated before EnterState, so code running on entry already sees the
    // new state as current.
    _currentStateType = type;
    _currentState = next->second.get();
    _currentState->EnterState();
}

}  // namespace Jov
