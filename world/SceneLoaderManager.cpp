#include "world/SceneLoaderManager.h"

#include "engine/Scenes.h"
#include "engine/resources/UnusedAssets.h"

namespace Jov {

void SceneLoaderManager::OnStarted() {
    engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
    StartRoutine(LoadLater());
}

engine::Routine SceneLoaderManager::LoadLater() {
    co_await engine::Wait::GameSeconds(kLoadDelaySeconds);
    // A name no scene has is reported by the scene manager itself.
    engine::Scenes::LoadAsync(sceneNameToLoad);
}

}  // namespace Jov
