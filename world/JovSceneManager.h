#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "world/GridScene.h"
#include "world/JovSceneType.h"
#include "world/ScenePartColliderType.h"

namespace Jov {

// The one scene loader. It switches the top-level scene (start-up, menu, game) through the scene streaming,
// one switch at a time, announces each switch on the bus and records the active top-level scene. Beside that
// it loads, unloads and activates the grid cell's scenes, switches the grid-part scenes, drops the club area
// scenes, keeps the menu's showroom flags and settles the truck after a grid change.
class JovSceneManager : public engine::Component {
public:
    static inline engine::Ref<JovSceneManager> Instance;

    static constexpr int kScenePriority = 100;
    // Real time between a load's completion and its completion event, so the new scene's first frames (its
    // UI manager's start and the world-ready handshake) come first.
    static constexpr int kCompletionDelayMs = 250;
    // Frames the truck is held after a grid change before it is checked.
    static constexpr int kGridChangeFreezeFrames = 20;
    static constexpr float kGridPanelFadeSeconds = 1.f;
    static constexpr double kGridPanelHideSeconds = 1.0;
    static constexpr float kClubUnloadSweepSeconds = 1.f;
    static constexpr const char* kClub1Scene = "GameScene_Club1";
    static constexpr const char* kClub2Scene = "GameScene_Club2";

    void OnCreated() override { Instance = this; }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The active top-level scene: the start-up scene until the first load completes, then the type of each
    // completed load.
    JovSceneType currentSceneType = JovSceneType::Initialize;
    // Set while a world part that has just come in is still settling (its first 2 s of game time).
    bool firstTimeCalling = false;
    engine::Ref<engine::Scene> currentScene;
    // The current grid cell's record; an empty record at cell (0,0) until a grid load begins.
    std::shared_ptr<GridScene> currentGridScene = std::make_shared<GridScene>();
    // The grid records requested since the last top-level load.
    std::vector<std::shared_ptr<GridScene>> loadedGridSceneList;
    bool IsShowroomActive = false;
    // Handed to the gameplay manager as the truck's and the trailer's motion after a grid change.
    engine::Vector3 velocity;
    engine::Vector3 velocityTrailer;

    // Switches the top-level scene to the one of `type`, in place of every loaded scene. The task completes
    // once the load is asked for; a request while a switch runs (until 0.25 s after its completion) is dropped.
    engine::Task<> LoadSceneAsync(JovSceneType type);
    // The completion step of a top-level load.
    void OnLoadSceneAsyncCompleted(const engine::LoadHandle<engine::SceneInstance>& handle);
    // Loads the start-up scene by name at the end of this frame, without the scene events.
    void LoadSceneInitialize();
    void SetCurrentSceneValues(JovSceneType type, engine::Scene* scene);
    // Removes the traffic's road networks, its vehicles and its manager, so none outlives the world it drove in.
    void CheckTrafficManager();
    static JovSceneType GetJovSceneType(const engine::Scene* scene);
    void DestroyEnvironmentManagerGame();

    // The streaming key of a scene type: its member name.
    static std::string_view SceneKey(JovSceneType type);
    // Keys of a cell's grid scene, its companion scene and its grid-part scenes.
    static std::string GridKey(engine::Vector2Int cell);
    static std::string CompanionKey(engine::Vector2Int cell);
    static std::string GridPartKey(engine::Vector2Int cell, int part);

    // Loads the grid scene of `cell` (with its companion when the cell changes); `from` and `methodName` say
    // who asked, for the log. One grid load runs at a time: a request while one runs waits for it, the latest
    // waiting request replacing an earlier one, and a request for the cell being loaded is that load.
    engine::Task<> LoadGridAsync(engine::Vector2Int cell, std::string from, std::string methodName);
    engine::Task<> UnLoadGridAsync();
    // Activates the current grid scene and, 2 s of game time later, signals the world ready again.
    engine::Task<> ActivateCurrentGridScene();
    void SceneGridActivateCall();
    void LoadScenePartGrid(int scenePartNumber, ScenePartColliderType type);
    void GridLoadCompletedCall();
    void UnloadClubScenes();

    bool IsShowRoomActive() const { return IsShowroomActive; }
    engine::Task<> LoadShowroomAsync();
    engine::Task<> UnLoadShowroomAsync();

    ENGINE_COPYABLE(engine::Component, velocity, velocityTrailer);

private:
    void AddEvents();
    void RemoveEvents();

    void OnShowMainMenuPanel();
    void OnShowShowroomPanel();
    void OnCloseShowroom();
    void OnSceneGridLoadAsyncOperationCompleted(engine::LoadHandle<engine::SceneInstance> handle);

    struct GridRequest {
        engine::Vector2Int cell;
        std::string from;
        std::string methodName;
    };

    void RequestCompanion(const std::string& key);
    void LoadGridScene(engine::Vector2Int cell, int serial);
    // The grid load `serial` ended, loaded or failed: the waiting request, if any, runs now.
    void EndGridLoad(int serial);
    void EndGridPartLoad();
    engine::Routine GridLoadCompleted();

    bool _isInitialized = false;
    engine::Vector2Int _currentScenePart;
    bool _onShowroomLoading = false;
    engine::SceneInstance _currentActiveGridScene;
    engine::LoadHandle<engine::SceneInstance> _currentActiveGridSceneHandle;
    JovSceneType _currentSceneType = JovSceneType::None;
    bool _isSceneLoading = false;
    engine::LoadHandle<engine::SceneInstance> _sceneLoadHandle;
    std::vector<engine::LoadHandle<engine::SceneInstance>> _gridPartHandles;
    bool _gridLoadRunning = false;
    engine::Vector2Int _gridLoadCell;
    std::optional<GridRequest> _waitingGridRequest;
    int _gridLoadSerial = 0;  // a top-level load starts a new count, so an old grid load's end starts nothing

    EventHooks _hooks;
};

}  // namespace Jov
