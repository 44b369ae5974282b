#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "world/JovSceneType.h"

namespace Jov {

// The scene loader: switches the top-level scene between the menu and the game scene through the asset
// streaming, one load at a time, and announces each load on the bus. For now it loads and announces; the
// clean-up before a load (unused assets, tweens, per-scene objects, the banner) comes with the world
// subsystem.
class JovSceneManager : public engine::Component {
public:
    static inline engine::Ref<JovSceneManager> Instance;

    // Load priority of the top-level scenes.
    static constexpr int kScenePriority = 100;
    // Real time between a scene becoming active and its completion event, so the scene's first frames have run.
    static constexpr int kCompletionDelayMs = 250;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The type of the top-level scene loaded last; None before the first load completes.
    JovSceneType currentSceneType = JovSceneType::None;

    // Loads the scene whose key is the member name of `type`, in place of the loaded ones. Raises
    // JovScene.SceneLoadStarted at once and JovScene.SceneLoadCompleted 0.25 s of real time after the scene
    // is active. A request while another load runs is ignored. A scene that fails to load is logged and
    // raises no completion; the next request is accepted.
    engine::Task<> LoadSceneAsync(JovSceneType type);
    // Loads the start-up scene by name at the end of this frame, without the scene events.
    void LoadSceneInitialize();

    // The streaming key of a scene type: its member name.
    static std::string_view SceneKey(JovSceneType type);

private:
    bool _isInitialized = false;
    bool _isLoading = false;
};

}  // namespace Jov
