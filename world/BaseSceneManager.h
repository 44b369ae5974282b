#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "engine/Task.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "world/JovSceneType.h"

namespace Jov {

// Loads top-level scenes beside the ones loaded, by scene type, and keeps each additively loaded scene until
// it is unloaded through it. Only the application states use it; the start-up initialises it.
class BaseSceneManager : public engine::Component {
public:
    static inline engine::Ref<BaseSceneManager> Instance;
    static constexpr const char* kClassName = "BaseSceneManager";
    static constexpr int kScenePriority = 100;

    void OnCreated() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Asks the streaming for the scene of `type`. Only an additive load is announced and kept; a type already
    // kept is not loaded again.
    engine::Task<> LoadSceneAsync(JovSceneType type, engine::LoadSceneMode mode);
    // The completion step of an additive load.
    void OnLoadSceneAsyncCompleted(const engine::LoadHandle<engine::SceneInstance>& handle);
    // Unloads the kept scene of `type`; a type with no kept scene is logged and changes nothing.
    engine::Task<> UnloadSceneAsync(JovSceneType type);

    // Whether an additively loaded scene of `type` is kept, and that scene (none when not).
    bool Holds(JovSceneType type) const { return _additiveSceneInstances.count(type) != 0; }
    engine::Scene* SceneOf(JovSceneType type) const;

private:
    static std::string Prefix() { return std::string("[") + kClassName + "] - "; }

    bool _isInitialized = false;
    // Each kept scene by its load: the handle gives the loaded instance and is what the streaming unloads.
    std::map<JovSceneType, engine::LoadHandle<engine::SceneInstance>> _additiveSceneInstances;
    JovSceneType _currentLoadSceneType = JovSceneType::None;
    engine::LoadSceneMode _currentLoadSceneMode = engine::LoadSceneMode::Single;
};

}  // namespace Jov
