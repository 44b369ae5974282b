#pragma once

#include <memory>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadHandle.h"
#include "models/Nullable.h"
#include "world/CharacterPool.h"
#include "world/JovSceneType.h"
#include "world/TruckPool.h"

namespace MAVO3::Server::Domain::Models {
struct ProfileGame;
struct ViolationCount;
}  // namespace MAVO3::Server::Domain::Models

namespace engine {
class Rigidbody;
class SceneInstance;
}  // namespace engine

namespace Jov {

class HitchhikerController;
class PropertyGate;

// The drive under way in the game scene: the player's truck and character as the spawner delivers them and
// the game profile's violation counts. It marks the game profile as in game once truck and character are both
// there, frees the truck when the world around it is ready, and holds the truck in place for the screens and
// areas that stop the drive.
class GameplayManager : public engine::Component {
public:
    static inline engine::Ref<GameplayManager> Instance;

    // Real seconds during which a world-ready signal after a handled one is ignored.
    static constexpr double kSceneGridGuardSeconds = 3.0;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }
    void OnStarted() override { currentSceneType = JovSceneType::Initialize; }

    // Takes the backend client's game profile.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // Holds the current truck in place (the spawner's when there is none of its own): its velocity is kept
    // for the release, every axis frozen, the body kinematic.
    void FreezeTruck();
    // Releases a frozen truck with the velocity it had when it was frozen.
    void ClearFreezeTruck();
    // `delay` milliseconds of real time later, sets the kinematic switch of the truck's body; a truck gone by
    // then is left alone.
    engine::Task<> SetKinematic(TruckPool tp, bool value, int delay);
    // Bumps the paint-use counter stored under the bare id; the first use stores 0.
    void SetPaintCount(const std::string& itemId);

    // A world-ready signal was handled less than kSceneGridGuardSeconds of real time ago.
    bool _isSceneGridCurrentActivated() const;

    JovSceneType currentSceneType = JovSceneType::None;
    std::shared_ptr<CharacterPool> currentCharacter;
    std::shared_ptr<TruckPool> currentTruck;
    // The game profile's own record, so violations counted here are the profile's.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ViolationCount> violationCount;
    int CurrentMissionViolationCount = 0;
    bool firstGrid = false;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;
    int MaxLevelNumber = 4;
    engine::Ref<HitchhikerController> currentHitchHiker;
    engine::Ref<PropertyGate> currentPropertyGate;
    engine::Vector3 savedVelocity;
    engine::Vector3 savedVelocityTrailer;

    // The drive state is made at run time; a copy starts without one.
    ENGINE_COPYABLE(engine::Component, MaxLevelNumber);

private:
    void AddEvents();
    void RemoveEvents();

    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnSceneGridCurrentActivated();
    void OnGameTruckSpawned(TruckPool& truck);
    void OnGameCharacterSpawned(CharacterPool& character);
    void OnEnteredTruck();

    // Waits for truck and character, marks the profile in game and uncovers the scene.
    engine::Routine InGameRoutine();
    // The body of the current truck, or none.
    engine::Rigidbody* CurrentTruckBody() const;

    bool _isInitialized = false;
    bool _sceneGridGuardArmed = false;
    double _sceneGridGuardSetAt = 0;

    EventHooks _hooks;
};

}  // namespace Jov
