#include "core/gameplay/GameplayManager.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "models/profile/ProfileGame.h"
#include "presentation/CameraManager.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

const char* const kInGameSaveLabel = "InGame";

engine::Rigidbody* BodyOf(const TruckPool* truck) {
    if (!truck || !truck->RCC) return nullptr;
    return truck->RCC->Get<engine::Rigidbody>();
}

M::Shared<M::ProfileGame> BackendGameProfile() {
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfProfile.profileGame : nullptr;
}

}  // namespace

void GameplayManager::Init() {
    profileGame = BackendGameProfile();
    _isInitialized = true;
}

void GameplayManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &GameplayManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &GameplayManager::OnSceneLoadCompleted});
    _hooks.Add(Events::JovScene::SceneGridCurrentActivated, {this, &GameplayManager::OnSceneGridCurrentActivated});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &GameplayManager::OnGameTruckSpawned});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &GameplayManager::OnGameCharacterSpawned});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &GameplayManager::OnEnteredTruck});
}

void GameplayManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// ---- the truck held in place ----

engine::Rigidbody* GameplayManager::CurrentTruckBody() const { return BodyOf(currentTruck.get()); }

void GameplayManager::FreezeTruck() {
    // The spawner's slot always holds a record; only one with a truck in it is worth taking.
    if (!currentTruck && SpawnManager::Instance && SpawnManager::Instance->currentTruckPool->RCC)
        currentTruck = SpawnManager::Instance->currentTruckPool;
    engine::Rigidbody* body = CurrentTruckBody();
    if (!body) return;
    // A second hold (a pause inside a rest area) finds the body still held with no motion of its own; the
    // motion to give back is the one the first hold kept.
    const bool alreadyHeld = body->kinematic && body->constraints == engine::kFreezeAll;
    if (!alreadyHeld) savedVelocity = body->velocity();
    body->constraints = engine::kFreezeAll;
    body->setVelocity({});
    body->kinematic = true;
}

void GameplayManager::ClearFreezeTruck() {
    engine::Rigidbody* body = CurrentTruckBody();
    if (!body) return;
    body->constraints = engine::kFreezeNone;
    body->kinematic = false;
    body->setVelocity(savedVelocity);
}

// The manager is not touched after the wait: the truck's own reference tells whether there is still a body.
engine::Task<> GameplayManager::SetKinematic(TruckPool tp, bool value, int delay) {
    co_await engine::DelayMs{static_cast<double>(delay)};
    if (engine::Rigidbody* body = BodyOf(&tp)) body->kinematic = value;
}

void GameplayManager::SetPaintCount(const std::string& itemId) {
    engine::Prefs::SetInt(itemId, engine::Prefs::Has(itemId) ? engine::Prefs::GetInt(itemId) + 1 : 0);
}

// ---- bus handlers ----

void GameplayManager::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    currentSceneType = JovSceneType::None;
}

void GameplayManager::OnSceneLoadCompleted(JovSceneType type) {
    currentSceneType = type;
    firstGrid = false;
}

// The guard keeps the real time it was set rather than being cleared by a delayed call: every top-level
// load kills the delayed calls, which would leave the guard set for good.
bool GameplayManager::_isSceneGridCurrentActivated() const {
    return _sceneGridGuardArmed && engine::Time::realTime() - _sceneGridGuardSetAt < kSceneGridGuardSeconds;
}

void GameplayManager::OnSceneGridCurrentActivated() {
    if (_isSceneGridCurrentActivated()) return;
    _sceneGridGuardArmed = true;
    _sceneGridGuardSetAt = engine::Time::realTime();
    if (currentSceneType != JovSceneType::GameScene) return;
    if (!firstGrid) {
        firstGrid = true;
        Events::GamePlay::ShowGameplayEnvironment.Call();
    }
    if (engine::Rigidbody* body = CurrentTruckBody()) body->kinematic = false;
}

void GameplayManager::OnGameTruckSpawned(TruckPool& truck) {
    // The spawner's own record is shared, so both see one truck; any other record is taken as it stands.
    const auto& spawned = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool : nullptr;
    currentTruck = spawned.get() == &truck ? spawned : std::make_shared<TruckPool>(truck);
    if (profileGame) violationCount = profileGame->violationCount;
    StartRoutine(InGameRoutine());
}

void GameplayManager::OnGameCharacterSpawned(CharacterPool& character) {
    currentCharacter = std::make_shared<CharacterPool>(character);
}

void GameplayManager::OnEnteredTruck() {
    if (profileGame) profileGame->ProfileGameCharacterState = M::ProfileGameCharacterState::InTruck;
    Events::GamePlay::OnUpdateFuel.Call();
    Events::UIGamePlay::SaveSettingsPanel.Call();
}

engine::Routine GameplayManager::InGameRoutine() {
    co_await engine::Wait::Until([this] {
        return currentCharacter && currentCharacter->CP && currentTruck && currentTruck->RCC;
    });
    profileGame = BackendGameProfile();
    if (profileGame && profileGame->ProfileGameState != M::ProfileGameState::InGame) {
        profileGame->ProfileGameState = M::ProfileGameState::InGame;
        profileGame->ProfileGameCharacterState = M::ProfileGameCharacterState::OnWay;
        PlayFabManager::Instance->pfProfile.UpdateGameProfile(kInGameSaveLabel);
    }
    if (CameraManager::Instance) CameraManager::Instance->FadeWaitUntilLoad();
}

}  // namespace Jov
