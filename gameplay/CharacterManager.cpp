/*
 * Keeps track of the player's character and truck and carries out the change between walking and
 * driving. Spawn events supply the character and truck records, and the truck events start a timed
 * routine that moves the walker, shows or hides the seated driver and sets the status. The
 * sequence state and enteredTruck together decide which requests are accepted, so both must be
 * kept in step with the routines. Since objects can go during a wait, the routines look up the
 * character and truck again after it.
 */
#include "gameplay/CharacterManager.h"

#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/CharacterKitGameHooks.h"
#include "models/profile/ProfileGame.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/component/NetworkIdentity.h"
#include "presentation/CameraManager.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/GridDetail.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using Status = CharacterItem::Controller::Status;

// Exists is asked first, so Instance is only reached when there is a manager.
bool Online() {
    using TorvenNet_::Management::General::NetworkManager;
    return NetworkManager::Exists() && NetworkManager::Instance()->IsConnected;
}

void SetMainCameraActive(bool active) {
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        CameraManager::Instance->mainCamera->gameObject().SetActive(active);
}

// The streamed detail areas go off while the walker is moved into the cab, so none reports the jump.
std::vector<engine::Ref<engine::GameObject>> DetailAreas() {
    // The references are collected into a list so that the same areas switched off before the wait
    // can be switched on after it. An area named in several lists appears more than once, which
    // changes nothing for SetActive.
    std::vector<engine::Ref<engine::GameObject>> areas;
    for (const GridDetail* grid : engine::World::FindAll<GridDetail>(true))
        for (const auto* list : {&grid->detailAreas, &grid->detailAreasExtraSmall, &grid->detailAreasCitizen})
            for (const auto& area : *list)
                if (area) areas.push_back(area);
    return areas;
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    // Each reference is tested again, as an area may have been destroyed between the two calls.
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void Halt(engine::Rigidbody* body, bool kinematic) {
    if (!body) return;
    // The velocity is cleared on both uses, so the body neither carries its walking speed into the
    // move nor starts with any when it is released.
    body->setVelocity(engine::Vector3::zero());
    body->kinematic = kinematic;
}

}  // namespace

// The kit's hooks come up with the start-up scene's manager, before any character exists.
void CharacterManager::OnCreated() {
    Instance = this;
    CharacterKitGameHooks::Install();
}

// Relies on the sequences switching the character's object: boarding deactivates it at its end,
// leaving activates it at its start. During most of a boarding this therefore still answers true.
bool CharacterManager::Walking() const {
    return currentCharacter && currentCharacter->gameObject().activeInHierarchy();
}

void CharacterManager::OnEnabled() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &CharacterManager::OnSceneLoadStarted});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &CharacterManager::OnGameTruckSpawned});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &CharacterManager::OnGameCharacterSpawned});
    _hooks.Add(Events::Spawn::ShowroomCharacterSpawned, {this, &CharacterManager::OnShowroomCharacterSpawned});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &CharacterManager::OnEnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &CharacterManager::OnExitedTruck});
    _hooks.Add(Events::UIGamePlay::ChangedCamera, {this, &CharacterManager::OnChangedCamera});
}

void CharacterManager::OnDisabled() { _hooks.RemoveAll(); }

// The spawner keeps its own record of the truck to destroy; only this reference goes. The next scene's
// spawner seats the player again, so no sequence or seat of this scene carries over.
void CharacterManager::OnSceneLoadStarted(JovSceneType /*type*/, engine::LoadHandle<engine::SceneInstance> /*handle*/) {
    currentTruckPool.reset();
    // Stopping the routines means none of them reaches its own reset of the sequence. Without the
    // reset below, InSequence would stay true and later boardings and leavings would be ignored.
    StopAllRoutines();
    _sequence = Sequence::None;
    enteredTruck = false;
}

void CharacterManager::OnGameTruckSpawned(TruckPool& truck) {
    // When the event carries the spawner's own record, its shared pointer is taken so both see the
    // same object. Any other record is copied, because the reference belongs to the caller.
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (spawner && spawner->currentTruckPool.get() == &truck)
        currentTruckPool = spawner->currentTruckPool;
    else
        currentTruckPool = std::make_shared<TruckPool>(truck);
}

void CharacterManager::OnGameCharacterSpawned(CharacterPool& character) {
    // Online, the character is found through the network identity marked as the local player,
    // since the spawned one may be another player's. The character record is not touched on this
    // path, and without a match the current character stays.
    if (Online()) {
        using TorvenNet::Client::Component::NetworkIdentity;
        for (NetworkIdentity* identity : engine::World::FindAll<NetworkIdentity>(true))
            if (identity->IsLocalPlayer)
                if (auto* item = identity->gameObject().Get<CharacterItem>()) currentCharacter = item;
    } else {
        UseCharacter(character);
    }
    // A character that comes while the player boards or already drives sits in the cab at once.
    if (enteredTruck || _sequence == Sequence::Entering) {
        SeatDriver();
        if (currentCharacter && currentCharacter->character)
            currentCharacter->character->CurrentStatus = Status::EnteredTruck;
    }
}

void CharacterManager::OnShowroomCharacterSpawned(CharacterPool& character) { UseCharacter(character); }

// Same choice as for the truck: share the spawner's record if it is the one passed in, otherwise
// keep a copy.
void CharacterManager::UseCharacter(CharacterPool& character) {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (spawner && spawner->currentCharacterPool.get() == &character)
        currentCharacterPool = spawner->currentCharacterPool;
    else
        currentCharacterPool = std::make_shared<CharacterPool>(character);
    currentCharacter = character.CP;
}

// The clubs are walked into; back in the truck the player has left them.
void CharacterManager::OnEnteredTruck() {
    if (JovSceneManager::Instance) JovSceneManager::Instance->UnloadClubScenes();
    // Only the game scene's spawned truck is boarded: the showroom figure stays where it stands.
    if (InSequence() || enteredTruck || !currentTruckPool) return;
    // Set before the routine starts, so a second event is already turned away by the check above.
    _sequence = Sequence::Entering;
    StartRoutine(EnterSequence());
}

void CharacterManager::OnExitedTruck() {
    if (InSequence() || !enteredTruck) return;
    _sequence = Sequence::Exiting;
    StartRoutine(ExitSequence());
}

void CharacterManager::SeatDriver() {
    const TruckProperties* truck = currentTruckPool ? currentTruckPool->TruckProperties.get() : nullptr;
    engine::GameObject* seated = currentCharacter ? currentCharacter->sittingCharacter.get() : nullptr;
    // Nothing changes unless the figure, the truck and its driver point are all there.
    if (!seated || !truck || !truck->driverTransform) return;
    engine::Transform& seat = seated->transform();
    // The figure is parented first and its local values are reset afterwards, so it ends exactly
    // on the driver point whatever pose it had before. Repeating the call gives the same result,
    // which matters when a character spawns during a boarding.
    seat.SetParent(truck->driverTransform.get(), false);
    seat.setLocalPosition(engine::Vector3::zero());
    seat.setLocalRotation(engine::Quaternion::identity());
    seat.setLocalScale(engine::Vector3::one());
    seated->SetActive(true);
}

// Seats the driver, waits 0.4 s, moves the walker to the enter point with the detail areas off,
// waits another 0.1 s, then hides the walker and shows the driving camera. enteredTruck turns true
// only at the end, about half a second of game time after the start.
engine::Routine CharacterManager::EnterSequence() {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    const VehicleController* car = currentTruckPool ? currentTruckPool->RCC.get() : nullptr;
    if (ui && ui->followTargetPolice && car) ui->followTargetPolice->transform().SetParent(&car->gameObject().transform());
    SeatDriver();
    co_await engine::Wait::GameSeconds(kSeatSeconds);

    const TruckProperties* truck = currentTruckPool ? currentTruckPool->TruckProperties.get() : nullptr;
    if (currentCharacter && truck && truck->enterPoint)
        currentCharacter->transform().setPosition(truck->enterPoint->position());
    const std::vector<engine::Ref<engine::GameObject>> areas = DetailAreas();
    SetAll(areas, false);
    co_await engine::Wait::GameSeconds(kSettleSeconds);

    SetAll(areas, true);
    if (CharacterItem* character = currentCharacter.get()) {
        // Deactivating the object also runs CharacterItem's disable handling, which puts the
        // character canvas away. It comes after the move, so the hidden walker is left at the
        // truck's enter point.
        character->gameObject().SetActive(false);
        if (character->characterCamera) character->characterCamera->SetActive(false);
    }
    SetMainCameraActive(true);
    enteredTruck = true;
    if (currentCharacter && currentCharacter->character) currentCharacter->character->CurrentStatus = Status::EnteredTruck;
    // Cleared last: from here on a leaving is accepted, and enteredTruck is already set for its
    // check.
    _sequence = Sequence::None;
}

// The reverse of boarding: the walker is activated, held still, placed behind the truck and
// released after a short settling time. A leaving counts as under way until that release, so no
// boarding can start while the body is still kinematic.
engine::Routine CharacterManager::ExitSequence() {
    if (CharacterItem* character = currentCharacter.get()) {
        if (character->sittingCharacter) character->sittingCharacter->SetActive(false);
        // Activation runs CharacterItem's enable handling, which brings the on-foot camera to the
        // main camera's position.
        character->gameObject().SetActive(true);
    }
    co_await engine::Wait::GameSeconds(kSeatSeconds);

    CharacterItem* character = currentCharacter.get();
    engine::Rigidbody* body = character ? character->gameObject().Get<engine::Rigidbody>() : nullptr;
    // Made kinematic before the move so that forces and gravity do not act on the walker while it
    // is being placed.
    Halt(body, true);
    enteredTruck = false;
    const TruckProperties* truck = currentTruckPool ? currentTruckPool->TruckProperties.get() : nullptr;
    if (character && truck && truck->enterPoint) {
        const engine::Transform& point = *truck->enterPoint;
        // With the enter point at (10, 0, 20), forward (0, 0, 1) and up (0, 1, 0), the walker
        // lands at (10, 0.7, 15).
        const engine::Vector3 outside = point.position() - point.forward() * kExitBack + point.up() * kExitUp;
        // Only the heading is kept; a truck standing on a slope would otherwise tilt the walker
        // with it.
        const engine::Quaternion facing = engine::Quaternion::Euler(0, point.eulerAngles().y, 0);
        character->transform().setPosition(outside);
        character->transform().setRotation(facing);
        // The body too, or the next physics step puts the walker back where it was.
        if (body) {
            body->setPosition(outside);
            body->setRotation(facing);
        }
    }
    if (character) {
        character->gameObject().SetActive(true);
        if (character->characterCamera) {
            character->characterCamera->SetActive(true);
            // The enable handling copied only the position, so the view direction is matched here.
            if (CameraManager::Instance && CameraManager::Instance->mainCamera)
                character->characterCamera->transform().setRotation(
                    CameraManager::Instance->mainCamera->transform().rotation());
        }
        if (character->character) character->character->CurrentStatus = Status::Walk;
    }
    // Kept with the cached profile; the next profile save takes it.
    if (PlayFabManager* backend = PlayFabManager::Instance.get(); backend && backend->pfProfile.profileGame)
        backend->pfProfile.profileGame->ProfileGameCharacterState = M::ProfileGameCharacterState::OnWay;
    co_await engine::Wait::GameSeconds(kSettleSeconds);

    // The character is looked up again after the wait, and its body goes back to normal physics
    // with no speed left.
    Halt(currentCharacter ? currentCharacter->gameObject().Get<engine::Rigidbody>() : nullptr, false);
    _sequence = Sequence::None;
}

// Camera changes run outside the sequence state, so one may overlap a boarding or a leaving. A
// scene load stops them with the other routines.
void CharacterManager::OnChangedCamera() { StartRoutine(CameraChange()); }

engine::Routine CharacterManager::CameraChange() {
    // The camera can change before a character has spawned; the routine then waits until there is
    // one.
    co_await engine::Wait::Until([this] { return static_cast<bool>(currentCharacter); });
    CharacterItem* character = currentCharacter.get();
    if (!character) co_return;
    const bool gameScene =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
    const bool cab = CameraManager::Instance && CameraManager::Instance->currentCameraPool &&
                     CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
    // Outside the game scene or in the inside view the seated figure is hidden. In another view
    // while driving it is shown and the walking object is kept off. On foot in the game scene
    // neither branch applies and nothing changes.
    if (!gameScene || cab) {
        if (character->sittingCharacter) character->sittingCharacter->SetActive(false);
    } else if (enteredTruck && character->sittingCharacter) {
        character->sittingCharacter->SetActive(true);
        character->gameObject().SetActive(false);
    }
}

void CharacterManager::GotoPosition(engine::Transform* target) {
    if (target && currentCharacter) {
        engine::Transform& character = currentCharacter->transform();
        character.setPosition(target->position());
        character.setLocalRotation(target->localRotation());
    }
    // Runs even without a target or character, so the overlay does not stay up when there is
    // nothing to move.
    if (UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->mapLoadingParent)
        UIManagerGamePlay::Instance->mapLoadingParent->SetActive(false);
}

}  // namespace Jov
