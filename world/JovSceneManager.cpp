/*
 * Loads and unloads scenes through the streaming layer: a top-level scene replaces what is there,
 * while a grid cell, its companion and its numbered parts are added beside it. Most results arrive
 * in callbacks, which check that the manager still exists before they use it. One cell load runs
 * at a time, guarded by _gridLoadRunning; a later request waits in a single slot, and
 * _gridLoadSerial tells a finishing load whether it still counts. currentGridScene is read without
 * a null check, so it has to hold a record before the first grid call.
 */
#include "world/JovSceneManager.h"

#include <algorithm>
#include <exception>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/resources/Streaming.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/MediationManager.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficNetwork.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/CarCollision.h"
#include "world/MapLoadingManager.h"

namespace Jov {

namespace {

using SceneHandle = engine::LoadHandle<engine::SceneInstance>;

std::string CellText(engine::Vector2Int cell) { return std::to_string(cell.x) + "." + std::to_string(cell.y); }

engine::PanelGroup* GridLoadingPanel() {
    if (!CameraManager::Instance || !CameraManager::Instance->gridLoadingPanel) return nullptr;
    return CameraManager::Instance->gridLoadingPanel->Get<engine::PanelGroup>();
}

void ShowGridLoadingPanel(bool show) {
    if (!CameraManager::Instance || !CameraManager::Instance->gridLoadingPanel) return;
    // The opacity is set before the panel is switched on, because the fade after a grid change
    // leaves it at 0 and the panel would otherwise come up invisible.
    if (engine::PanelGroup* group = GridLoadingPanel()) group->setOpacity(show ? 1.f : 0.f);
    CameraManager::Instance->gridLoadingPanel->SetActive(show);
}

void FreezeTruck() {
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
}

void ClearFreezeTruck() {
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
}

void ChangePositionOfTruck() {
    if (CarCollision::Instance) CarCollision::Instance->ChangePositionOfTruck();
}

bool GridChange() { return MapLoadingManager::Instance && MapLoadingManager::Instance->gridChange; }

}  // namespace

// ---- keys ----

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

// Cell (12, 7) gives "Grid_12.7", its companion "Grid_12.7 1", and its part 3 "GridPart_12.7_3".
std::string JovSceneManager::GridKey(engine::Vector2Int cell) { return "Grid_" + CellText(cell); }

std::string JovSceneManager::CompanionKey(engine::Vector2Int cell) { return GridKey(cell) + " 1"; }

std::string JovSceneManager::GridPartKey(engine::Vector2Int cell, int part) {
    return "GridPart_" + CellText(cell) + "_" + std::to_string(part);
}

JovSceneType JovSceneManager::GetJovSceneType(const engine::Scene* scene) {
    if (!scene) return JovSceneType::None;
    // Master is not among the candidates, so a scene of that name gives None, just as a null scene
    // does.
    for (JovSceneType type : {JovSceneType::Initialize, JovSceneType::MenuScene, JovSceneType::GameScene})
        if (scene->name() == SceneKey(type)) return type;
    return JovSceneType::None;
}

// ---- bus ----

void JovSceneManager::AddEvents() {
    _hooks.Add(Events::UIMenu::ShowMainMenuPanel, {this, &JovSceneManager::OnShowMainMenuPanel});
    _hooks.Add(Events::UIMenu::ShowShowroomPanel, {this, &JovSceneManager::OnShowShowroomPanel});
    _hooks.Add(Events::UIMenu::CloseShowroom, {this, &JovSceneManager::OnCloseShowroom});
    _hooks.Add(Events::JovScene::SceneGridLoadAsyncOperationCompleted, {this, &JovSceneManager::OnSceneGridLoadAsyncOperationCompleted});
}

void JovSceneManager::RemoveEvents() {
    _hooks.RemoveAll();
}

void JovSceneManager::OnShowMainMenuPanel() { UnLoadShowroomAsync().Forget(); }

void JovSceneManager::OnShowShowroomPanel() {
    // Further requests are dropped until UnLoadShowroomAsync clears the flag, which happens when
    // the main menu shows or the showroom closes.
    if (_onShowroomLoading) return;
    _onShowroomLoading = true;
    IsShowroomActive = true;
    LoadShowroomAsync().Forget();
}

void JovSceneManager::OnCloseShowroom() {
    UnLoadShowroomAsync().Forget();
    // This asks for the cell that is already current, so LoadGridAsync leaves the companion alone,
    // unloads the cell's scene if it is still there and loads it afresh.
    LoadGridAsync(currentGridScene->ScenePart, gameObject().name(), "OnCloseShowroom").Forget();
}

// A grid scene whose load another party completed becomes the current one.
void JovSceneManager::OnSceneGridLoadAsyncOperationCompleted(SceneHandle handle) {
    // The event carries no cell, so the scene is filed under _currentScenePart. An older record
    // for that cell is removed first, which keeps one record per cell.
    const auto it = std::find_if(loadedGridSceneList.begin(), loadedGridSceneList.end(),
                                 [this](const auto& record) { return record->ScenePart == _currentScenePart; });
    if (it != loadedGridSceneList.end()) loadedGridSceneList.erase(it);
    auto record = std::make_shared<GridScene>();
    record->ScenePart = _currentScenePart;
    record->AsyncOperationHandle = handle;
    record->GridSceneInstance = handle.Result();
    // Without a scene the name stays empty, and LoadGridAsync then takes it that there is nothing
    // to unload.
    if (engine::Scene* scene = record->GridSceneInstance.scene()) record->SceneName = scene->name();
    record->sceneLoadType = SceneLoadType::Loaded;
    currentGridScene = record;
    loadedGridSceneList.push_back(record);
}

// ---- top-level scenes ----

engine::Task<> JovSceneManager::LoadSceneAsync(JovSceneType type) {
    // A request during a running load is dropped, not queued as grid requests are.
    if (_isSceneLoading) co_return;
    _isSceneLoading = true;
    engine::UnusedAssets::Free();
    engine::Tween::KillAll(false);
    CheckTrafficManager();
    loadedGridSceneList.clear();
    // A cell load may still be running here. Raising the serial turns its later EndGridLoad call
    // into a no-op, so it cannot clear the running flag of a load started after this point.
    ++_gridLoadSerial;
    _gridLoadRunning = false;
    _waitingGridRequest.reset();
    _currentSceneType = type;

    _sceneLoadHandle =
        engine::Streaming::LoadScene(SceneKey(type), engine::LoadSceneMode::Single, true, kScenePriority);
    engine::Tween::KillAll(false);
    // The completion goes on the handle before anyone hears of the load: a handler that throws must not keep
    // the loading flag set for the rest of the run.
    engine::Ref<JovSceneManager> self = this;
    _sceneLoadHandle.OnDone([self](const SceneHandle& done) {
        if (self) self->OnLoadSceneAsyncCompleted(done);
    });
    Events::JovScene::SceneLoadStarted.Call(type, _sceneLoadHandle);
    _currentSceneType = type;
}

// _currentSceneType is the scene asked for and currentSceneType the one in place. They are brought
// together here on success; after a failure currentSceneType keeps its old value.
void JovSceneManager::OnLoadSceneAsyncCompleted(const SceneHandle& handle) {
    if (handle.Status() != engine::LoadStatus::Succeeded) {
        // The scene before stays the current one, and the next request is taken.
        engine::Log::Error("LoadSceneAsync: " + std::string(SceneKey(_currentSceneType)));
        _isSceneLoading = false;
        return;
    }
    const engine::SceneInstance loaded = handle.Result();
    if (!loaded.scene()) (void)loaded.Activate();
    currentSceneType = _currentSceneType;
    currentScene = loaded.scene();
    // Real time, so a paused game completes its load too; a wait of its own rather than a tween, so no
    // kill-all in between (a grid unload, say) can leave the loading flag set.
    [](engine::Ref<JovSceneManager> self) -> engine::Task<> {
        // The manager is a parameter and not a capture: the coroutine frame keeps parameters,
        // while captures would vanish with the temporary lambda at the first wait.
        co_await engine::DelayMs{static_cast<double>(kCompletionDelayMs)};
        if (!self) co_return;
        // The flag is cleared before the event, so a handler can ask for the next scene straight
        // away.
        self->_isSceneLoading = false;
        Events::JovScene::SceneLoadCompleted.Call(self->_currentSceneType);
        if (MediationManager::Instance) MediationManager::Instance->HideBanner();
    }(this).Forget();
}

// Goes straight to the engine, without the loading flag, the handle or the load events of
// LoadSceneAsync.
void JovSceneManager::LoadSceneInitialize() { engine::Scenes::Load(SceneKey(JovSceneType::Initialize)); }

void JovSceneManager::SetCurrentSceneValues(JovSceneType type, engine::Scene* scene) {
    currentSceneType = type;
    currentScene = scene;
}

void JovSceneManager::CheckTrafficManager() {
    for (auto* network : engine::World::FindAll<platform::traffic::TrafficNetwork>(true))
        engine::World::Destroy(&network->gameObject());
    if (auto* traffic = engine::World::FindFirst<platform::traffic::TrafficManager>(true)) {
        // The holder is a separate object known through the manager, so it is dealt with before
        // the manager itself.
        if (traffic->trafficHolder) engine::World::Destroy(traffic->trafficHolder.get());
        engine::World::Destroy(&traffic->gameObject());
    }
}

void JovSceneManager::DestroyEnvironmentManagerGame() {
    if (EnvironmentManagerGame::Instance) engine::World::Destroy(EnvironmentManagerGame::Instance.get());
}

// ---- grid cells ----

engine::Task<> JovSceneManager::LoadGridAsync(engine::Vector2Int cell, std::string from, std::string methodName) {
    engine::Log::Info("event call: " + from + " " + methodName);
    // Only the latest request waits. While A loads, asking for B and then C leaves C in the slot;
    // asking for A again empties it, since A is already on its way.
    if (_gridLoadRunning) {
        // Two loads at once would each take the other's scene for the current one and leave one loaded for good.
        if (cell == _gridLoadCell)
            _waitingGridRequest.reset();
        else
            _waitingGridRequest = GridRequest{cell, std::move(from), std::move(methodName)};
        co_return;
    }
    _gridLoadRunning = true;
    _gridLoadCell = cell;
    const int serial = ++_gridLoadSerial;
    if (currentSceneType == JovSceneType::GameScene) CheckTrafficManager();

    // Reloading the current cell keeps its companion; only a move to another cell replaces it.
    if (currentGridScene->ScenePart != cell) {
        const std::string companion = CompanionKey(cell);
        engine::Scene* active = _currentActiveGridScene.scene();
        if (active && !active->name().empty() && active->name() != companion) {
            engine::Ref<JovSceneManager> self = this;
            // The new companion is requested once the old one has finished unloading. The cell's
            // own load goes on meanwhile and does not wait for either.
            engine::Streaming::UnloadScene(_currentActiveGridSceneHandle).OnDone([self, companion] {
                if (self) self->RequestCompanion(companion);
            });
        } else {
            RequestCompanion(companion);
        }
    }

    // A grid scene unloaded since (the way back to the garage) has nothing left to unload.
    if (currentGridScene->SceneName.empty() || !currentGridScene->GridSceneInstance.scene()) {
        _currentScenePart = cell;
        LoadGridScene(cell, serial);
    } else {
        engine::Ref<JovSceneManager> self = this;
        // The new scene is requested only after the old one is gone. _currentScenePart changes at
        // that moment too, so a completion event that arrives earlier is still filed under the old
        // cell.
        engine::Streaming::UnloadScene(currentGridScene->AsyncOperationHandle).OnDone([self, cell, serial] {
            if (!self) return;
            self->_currentScenePart = cell;
            self->LoadGridScene(cell, serial);
        });
    }
    // The task ends once the work has been set going, not when the cell is ready;
    // SceneGridLoadCompleted and EndGridLoad mark the later stages.
    co_return;
}

void JovSceneManager::EndGridLoad(int serial) {
    // A load that began with serial 4 does nothing here if LoadSceneAsync has since raised the
    // serial to 5.
    if (serial != _gridLoadSerial) return;
    _gridLoadRunning = false;
    if (!_waitingGridRequest) return;
    // The request is taken out and the slot emptied before the call, so it is not run a second
    // time when that load ends. The running flag has to be down by now, or the call would just
    // queue itself again.
    GridRequest next = std::move(*_waitingGridRequest);
    _waitingGridRequest.reset();
    LoadGridAsync(next.cell, std::move(next.from), std::move(next.methodName)).Forget();
}

void JovSceneManager::RequestCompanion(const std::string& key) {
    SceneHandle handle = engine::Streaming::LoadScene(key, engine::LoadSceneMode::Additive, false, kScenePriority);
    engine::Ref<JovSceneManager> self = this;
    handle.OnDone([self, key](const SceneHandle& done) {
        if (!self) return;
        if (done.Status() != engine::LoadStatus::Succeeded) {
            engine::Log::Error("LoadGridAsync: " + key);
            return;
        }
        // Scene and handle are stored together and only on success, so the next cell change
        // unloads the scene that the stored name belongs to.
        self->_currentActiveGridScene = done.Result();
        self->_currentActiveGridSceneHandle = done;
        (void)self->_currentActiveGridScene.Activate();
    });
}

void JovSceneManager::LoadGridScene(engine::Vector2Int cell, int serial) {
    const std::string key = GridKey(cell);
    SceneHandle handle = engine::Streaming::LoadScene(key, engine::LoadSceneMode::Additive, false, kScenePriority);
    const auto it = std::find_if(loadedGridSceneList.begin(), loadedGridSceneList.end(),
                                 [cell](const auto& record) { return record->ScenePart == cell; });
    if (it != loadedGridSceneList.end()) loadedGridSceneList.erase(it);
    // The callback shares ownership of this record, so it stays valid even if a top-level load
    // clears the list before streaming ends.
    auto record = std::make_shared<GridScene>();
    record->ScenePart = cell;
    record->sceneLoadType = SceneLoadType::Loading;
    record->AsyncOperationHandle = handle;
    // The record is in place before the start event goes out, so handlers already find the new
    // cell as the current one, in the Loading state.
    currentGridScene = record;
    loadedGridSceneList.push_back(record);
    Events::JovScene::SceneGridLoadStarted.Call(cell, handle);

    engine::Ref<JovSceneManager> self = this;
    handle.OnDone([self, record, key, serial](const SceneHandle& done) {
        // A failed record keeps its empty name and the Loading state, so later calls do not try to
        // unload it. EndGridLoad still runs, as otherwise the running flag would stay set and a
        // waiting request would be stuck.
        if (done.Status() != engine::LoadStatus::Succeeded) {
            engine::Log::Error("LoadGridAsync: " + key);
            if (self) self->EndGridLoad(serial);
            return;
        }
        // Held back until now, so the scene takes its name from the key it streams under.
        record->SceneName = key;
        record->GridSceneInstance = done.Result();
        record->sceneLoadType = SceneLoadType::Loaded;
        // Activation is requested before the completion event but may still be under way when
        // handlers hear of it.
        engine::Operation activation = record->GridSceneInstance.Activate();
        Events::JovScene::SceneGridLoadCompleted.Call(record->ScenePart);
        // The next load may unload this scene only once it is in place.
        activation.OnDone([self, serial] {
            if (self) self->EndGridLoad(serial);
        });
    });
}

engine::Task<> JovSceneManager::UnLoadGridAsync() {
    engine::Tween::KillAll(false);
    // The local copy keeps the record alive until the unload ends, so the final event names the
    // right cell even if another has become current by then.
    const std::shared_ptr<GridScene> record = currentGridScene;
    // An unload does not change the Loaded state, so it is the scene check that tells when the
    // scene has already gone.
    if (record->sceneLoadType != SceneLoadType::Loaded || !record->GridSceneInstance.scene()) {
        engine::Log::Info("UnLoadGridAsync: no grid scene is loaded");
        co_return;
    }
    engine::Operation unload = engine::Streaming::UnloadScene(record->AsyncOperationHandle);
    Events::JovScene::SceneGridUnloadStarted.Call(record->ScenePart, record->AsyncOperationHandle);
    unload.OnDone([record] { Events::JovScene::SceneGridUnloadCompleted.Call(record->ScenePart); });
}

engine::Task<> JovSceneManager::ActivateCurrentGridScene() {
    const std::shared_ptr<GridScene> record = currentGridScene;
    if (record->sceneLoadType != SceneLoadType::Loaded || !record->GridSceneInstance.scene()) co_return;
    engine::Ref<JovSceneManager> self = this;
    co_await record->GridSceneInstance.Activate();
    engine::Log::Info("ActivateCurrentGridScene ");
    // The manager may have been destroyed during the activation, and the routine below needs it as
    // its owner.
    if (!self) co_return;
    // The signal follows two game seconds later from a routine, so this task finishes before it is
    // sent. The lambda captures nothing, so the routine can outlive it.
    self->StartRoutine([]() -> engine::Routine {
        co_await engine::Wait::GameSeconds(2);
        Events::JovScene::SceneGridCurrentActivated.Call();
    }());
}

void JovSceneManager::SceneGridActivateCall() { Events::JovScene::SceneGridCurrentActivated.Call(); }

// ---- grid parts ----

void JovSceneManager::LoadScenePartGrid(int scenePartNumber, ScenePartColliderType type) {
    const engine::Vector2Int cell = MapLoadingManager::Instance ? MapLoadingManager::Instance->currentPart
                                                                : engine::Vector2Int{0, 0};
    // Cell (0, 0) stands for no current cell; nothing is loaded or unloaded then.
    if (cell == engine::Vector2Int{0, 0}) return;
    const std::string target = GridPartKey(cell, scenePartNumber);

    bool targetLoaded = false;
    // Parts other than the target are unloaded whatever the collider type, so crossing into a new
    // part also clears the previous one.
    for (engine::Scene* scene : engine::Scenes::Loaded()) {
        const std::string name = scene->name();
        // Cell scenes such as "Grid_12.7" do not contain this text and are left alone.
        if (name.find("GridPart") == std::string::npos) continue;
        if (name == target)
            targetLoaded = true;
        else
            (void)engine::Scenes::UnloadAsync(name);
    }
    // An Inside collider stops after the clean-up; other types load the part unless it is already
    // there.
    if (type == ScenePartColliderType::Inside || targetLoaded) return;

    // In the menu scene the truck is not held and the panel is not shown. EndGridPartLoad undoes
    // both steps without asking which scene it is.
    if (currentSceneType != JovSceneType::MenuScene) {
        FreezeTruck();
        ShowGridLoadingPanel(true);
    }
    SceneHandle handle = engine::Streaming::LoadScene(target, engine::LoadSceneMode::Additive, false, kScenePriority);
    _gridPartHandles.push_back(handle);
    engine::Ref<JovSceneManager> self = this;
    handle.OnDone([self, target](const SceneHandle& done) {
        if (done.Status() != engine::LoadStatus::Succeeded) {
            // The truck may not stay held and the view covered for a part that never comes.
            engine::Log::Error("LoadScenePartGrid: " + target);
            if (self) self->EndGridPartLoad();
            return;
        }
        // Truck and view are released after activation, not after streaming, so the part is in
        // place by then.
        done.Result().Activate().OnDone([self] {
            if (self) self->EndGridPartLoad();
        });
    });
}

void JovSceneManager::EndGridPartLoad() {
    ClearFreezeTruck();
    ShowGridLoadingPanel(false);
    // Finished handles are dropped here, while those of parts still streaming are kept.
    std::erase_if(_gridPartHandles, [](const SceneHandle& handle) { return handle.IsDone(); });
}

// ---- after a grid change ----

void JovSceneManager::GridLoadCompletedCall() { StartRoutine(GridLoadCompleted()); }

engine::Routine JovSceneManager::GridLoadCompleted() {
    // The flag is read once: the truck is held for all the frames even if the change ends meanwhile.
    if (GridChange()) {
        for (int frame = 0; frame < kGridChangeFreezeFrames; ++frame) {
            FreezeTruck();
            co_await engine::Wait::NextFrame();
        }
    }
    // The flag is read again after the frozen frames: if the change has ended meanwhile, the truck
    // is freed at this point and not moved yet.
    if (GridChange()) {
        engine::Log::Error("ChangePositionOfTruck");
        ChangePositionOfTruck();
        FreezeTruck();
    } else {
        ClearFreezeTruck();
    }

    if (engine::PanelGroup* group = GridLoadingPanel()) {
        // The tween can outlast the panel, so both callbacks go through a reference they test
        // first; with the panel gone, the getter reports 0.
        engine::Ref<engine::PanelGroup> panel = group;
        engine::Tween::Fade(
            group, [panel] { return panel ? panel->opacity() : 0.f; },
            [panel](float opacity) {
                if (panel) panel->setOpacity(opacity);
            },
            0.f, kGridPanelFadeSeconds);
    }
    if (GameplayManager::Instance) {
        GameplayManager::Instance->savedVelocity = velocity;
        GameplayManager::Instance->savedVelocityTrailer = velocityTrailer;
    }
    // Both branches above meet here, so the truck is placed and released at the end whether or not
    // the change was still on.
    ChangePositionOfTruck();
    ClearFreezeTruck();
    // As long as this flag is set, a world-ready signal makes GridPartSpawnPoints start this
    // routine again, so clearing it closes the change.
    if (MapLoadingManager::Instance) MapLoadingManager::Instance->gridChange = false;

    // The panel object stays active during the wait so that the fade can be seen. The camera
    // manager is looked up again afterwards because it may have gone in the meantime.
    co_await engine::Wait::GameSeconds(kGridPanelHideSeconds);
    if (CameraManager::Instance && CameraManager::Instance->gridLoadingPanel)
        CameraManager::Instance->gridLoadingPanel->SetActive(false);
}

// ---- area scenes ----

void JovSceneManager::UnloadClubScenes() {
    // Clubs that are not loaded are skipped, so the call also works when neither is open.
    for (const char* club : {kClub1Scene, kClub2Scene})
        if (engine::Scenes::IsLoaded(club)) (void)engine::Scenes::UnloadAsync(club);
    if (EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->cityDetailsParent)
        if (engine::GameObject* block = EnvironmentManagerGame::Instance->cityDetailsParent->parent())
            block->SetActive(true);
    // The unloads above run on after this call returns, so the sweep is delayed to give their
    // assets time to fall out of use.
    engine::Tween::DelayedCall(
        kClubUnloadSweepSeconds,
        [] {
            engine::UnusedAssets::Free();
            engine::UnusedAssets::CollectGarbage();
        },
        true);
}

// ---- showroom ----

engine::Task<> JovSceneManager::LoadShowroomAsync() { co_return; }

// This also runs each time the main menu shows, whether or not a showroom was open; clearing the
// flag lets the next showroom request through.
engine::Task<> JovSceneManager::UnLoadShowroomAsync() {
    _onShowroomLoading = false;
    if (GameManager::Instance) GameManager::Instance->CloseShowroom();
    co_return;
}

}  // namespace Jov
