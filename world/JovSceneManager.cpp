#include "world/JovSceneManager.h"

#include <string>

#include "core/events/groups/JovScene.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/resources/Streaming.h"

namespace Jov {

std::string_view JovSceneManager::SceneKey(JovSceneType type) {
    switch (type) {
        case JovSceneType::None: return "None";
        case JovSceneType::Initialize: return "Initialize";
        case JovSceneType::MenuScene: return "MenuScene";
        case JovSceneType::GameScene: return "GameScene";
        case JovSceneType::Master: return "Master";
    }
    return "None";
}

engine::Task<> JovSceneManager::LoadSceneAsync(JovSceneType type) {
    if (_isLoading) co_return;
    _isLoading = true;
    // The loader lives across loads, but the task outlives any single call: read the component through a
    // reference after every wait.
    engine::Ref<JovSceneManager> self = this;
    const std::string key(SceneKey(type));
    auto handle = engine::Streaming::LoadScene(key, engine::LoadSceneMode::Single, true, kScenePriority);
    Events::JovScene::SceneLoadStarted.Call(type, handle);
    co_await handle;
    if (!self) co_return;
    if (handle.Status() != engine::LoadStatus::Succeeded) {
        engine::Log::Error("LoadSceneAsync: the scene " + key + " did not load");
        self->_isLoading = false;
        co_return;
    }
    co_await engine::DelayMs(kCompletionDelayMs);
    if (!self) co_return;
    self->currentSceneType = type;
    self->_isLoading = false;
    Events::JovScene::SceneLoadCompleted.Call(type);
}

void JovSceneManager::LoadSceneInitialize() { engine::Scenes::Load(SceneKey(JovSceneType::Initialize)); }

}  // namespace Jov
