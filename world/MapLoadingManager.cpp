/*
 * Tracks the grid's current cell and load state by listening to scene, spawn and menu events. The
 * start of a top-level load clears both, a completed grid load records the cell and sets Loaded,
 * and a grid unload or a truck spawn sets Ready. For the return to the garage, one handler asks
 * JovSceneManager for the unload, and a routine then polls the shared state until it reads Loaded
 * before asking for activation.
 */
#include "world/MapLoadingManager.h"

#include <algorithm>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void MapLoadingManager::AddEvents() {
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &MapLoadingManager::OnGameTruckSpawned});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &MapLoadingManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &MapLoadingManager::OnSceneLoadCompleted});
    _hooks.Add(Events::JovScene::SceneGridLoadCompleted, {this, &MapLoadingManager::OnSceneGridLoadCompleted});
    _hooks.Add(Events::JovScene::SceneGridUnloadCompleted, {this, &MapLoadingManager::OnSceneGridUnloadCompleted});
    _hooks.Add(Events::UIMenu::BackToGarage, {this, &MapLoadingManager::OnBackToGarage});
}

void MapLoadingManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// The result points into the list itself, so it must not be kept across a change to
// cityReferenceList.
const CityReference* MapLoadingManager::FindCity(M::CityType type) const {
    const auto it = std::find_if(cityReferenceList.begin(), cityReferenceList.end(),
                                 [type](const CityReference& city) { return city.cityType == type; });
    return it == cityReferenceList.end() ? nullptr : &*it;
}

const VillageReference* MapLoadingManager::FindVillage(M::VillageType type) const {
    const auto it = std::find_if(villageReferenceList.begin(), villageReferenceList.end(),
                                 [type](const VillageReference& village) { return village.villageType == type; });
    return it == villageReferenceList.end() ? nullptr : &*it;
}

void MapLoadingManager::OnGameTruckSpawned(TruckPool&) { mapGridLoadState = MapGridLoadState::Ready; }

void MapLoadingManager::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    currentPart = {0, 0};
    mapGridLoadState = MapGridLoadState::None;
}

void MapLoadingManager::OnSceneLoadCompleted(JovSceneType type) {
    // A zero in either coordinate counts as no cell: (0,5) is logged just as (0,0) is. The start
    // of the load reset the cell, so a grid load has to complete before the game scene does to
    // keep this quiet.
    if (type == JovSceneType::GameScene && (currentPart.x == 0 || currentPart.y == 0))
        engine::Log::Error("currentPart error");
}

// The handlers of the world-ready signal still see the cell before this one.
void MapLoadingManager::OnSceneGridLoadCompleted(engine::Vector2Int cell) {
    // Only a repeat of the current cell raises the signal: with (3,4) current, another (3,4) does,
    // while (3,5) is just recorded.
    if (cell == currentPart) Events::JovScene::SceneGridCurrentActivated.Call();
    currentPart = cell;
    mapGridLoadState = MapGridLoadState::Loaded;
}

void MapLoadingManager::OnSceneGridUnloadCompleted(engine::Vector2Int) { mapGridLoadState = MapGridLoadState::Ready; }

// A second press while the watcher runs restarts it, so the grid is activated once.
void MapLoadingManager::OnBackToGarage() {
    Events::UIMenu::BackToGarageLoading.Call();
    if (JovSceneManager::Instance) JovSceneManager::Instance->UnLoadGridAsync().Forget();
    if (_backToGarageWatcher) StopRoutine(_backToGarageWatcher);
    _backToGarageWatcher = StartRoutine(BackToGarageWatcher());
}

engine::Routine MapLoadingManager::BackToGarageWatcher() {
    isBackToGarageFinish = false;
    while (!isBackToGarageFinish) {
        // The wait is in real time and precedes each check. At the default 3 s, a grid that
        // becomes Loaded 4 s after the press is activated at about 6 s.
        co_await engine::Wait::RealSeconds(checkBackToGarageTime);
        if (mapGridLoadState == MapGridLoadState::Loaded) {
            if (JovSceneManager::Instance) JovSceneManager::Instance->ActivateCurrentGridScene().Forget();
            isBackToGarageFinish = true;
        }
    }
}

}  // namespace Jov
