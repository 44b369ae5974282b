#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector2Int.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "world/CityReference.h"
#include "world/JovSceneType.h"

namespace Jov {

struct TruckPool;

// Where the world grid's load stands. Loading is never set.
enum class MapGridLoadState : int { None = 0, Ready = 1, Loading = 2, Loaded = 3 };

// The world streaming's bookkeeping: the current grid cell and its load state, the answer to every scene's
// world-ready handshake, the grid's return after the player goes back to the garage, and the tables of which
// cell each city and village lies in.
class MapLoadingManager : public engine::Component {
public:
    static inline engine::Ref<MapLoadingManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    // Real seconds between the back-to-garage watcher's checks.
    float checkBackToGarageTime = 3.f;
    bool isBackToGarageFinish = false;
    std::vector<CityReference> cityReferenceList;
    std::vector<VillageReference> villageReferenceList;
    // The current grid cell; back to (0,0) at every top-level load.
    engine::Vector2Int currentPart;
    MapGridLoadState mapGridLoadState = MapGridLoadState::None;
    // Set by the root game manager when a mission is continued.
    bool continueMission = false;
    // A grid change the grid content areas and the loader's settling routine wait on.
    bool gridChange = false;

    // First match by type; none when the table lacks the place.
    const CityReference* FindCity(MAVO3::Server::Domain::Models::CityType type) const;
    const VillageReference* FindVillage(MAVO3::Server::Domain::Models::VillageType type) const;

    ENGINE_COPYABLE(engine::Component, checkBackToGarageTime, cityReferenceList, villageReferenceList);

private:
    void AddEvents();
    void RemoveEvents();

    void OnGameTruckSpawned(TruckPool& truck);
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnSceneGridLoadCompleted(engine::Vector2Int cell);
    void OnSceneGridUnloadCompleted(engine::Vector2Int cell);
    void OnBackToGarage();

    engine::Routine BackToGarageWatcher();
    engine::RoutineHandle _backToGarageWatcher;

    EventHooks _hooks;
};

}  // namespace Jov
