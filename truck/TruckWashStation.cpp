/*
 * Takes a truck through one wash, from entering the area to being let go. The entry event puts
 * foam and still-hidden water on the gantry and sets it moving, then the Wash routine paces the
 * rinse and the release with timed waits. The paint is not touched by that routine: OnWash clears
 * it when the PlayFab event arrives, reaching the truck through currentTruck, which both the spawn
 * event and the routine set. The hooks last from OnEnabled to OnDisabled.
 */
#include "truck/TruckWashStation.h"

#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/BubbleForWash.h"
#include "truck/CarCollision.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

// Null while there is no spawner or no current truck, so callers have to check the result.
TruckProperties* SpawnedTruck() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    return spawner && spawner->currentTruckPool ? spawner->currentTruckPool->TruckProperties.get() : nullptr;
}

}  // namespace

void TruckWashStation::OnEnabled() {
    _hooks.Add(Events::GamePlay::EnteredWashArea, {this, &TruckWashStation::OnEnteredWashArea});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &TruckWashStation::OnGameTruckSpawned});
    _hooks.Add(Events::PlayFab::OnWash, {this, &TruckWashStation::OnWash});
}

void TruckWashStation::OnDisabled() { _hooks.RemoveAll(); }

void TruckWashStation::OnGameTruckSpawned(TruckPool& truck) {
    currentTruck = truck.RCC ? &truck.RCC->transform() : nullptr;
}

void TruckWashStation::OnWash() {
    const TruckProperties* truck = currentTruck ? currentTruck->gameObject().Get<TruckProperties>() : nullptr;
    // A wash event that comes before a truck is known, or for one whose body material is not
    // filled in yet, changes nothing.
    if (!truck || !truck->bodyMaterial) return;
    truck->bodyMaterial->SetFloat(kDirtOpacity, 0);
    truck->bodyMaterial->SetColor(kOverlayColor, engine::Color{1, 1, 1, 0});
}

void TruckWashStation::OnEnteredWashArea() {
    if (!JovSceneManager::Instance || JovSceneManager::Instance->currentSceneType != JovSceneType::GameScene) return;
    // The event names no station: the hub keeps the one whose trigger the truck entered, and only that one washes.
    if (!CarCollision::Instance || CarCollision::Instance->washStation.get() != this) return;
    if (moveTransform) {
        engine::Transform& gantry = moveTransform->transform();
        if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get()) {
            // The foam is turned 90 degrees about the gantry's own x axis; the water below takes
            // the gantry's rotation as it is.
            const engine::Quaternion foamRotation = gantry.rotation() * engine::Quaternion::Euler({90, 0, 0});
            if (environment->bubbleForWash)
                if (engine::GameObject* foam = engine::BuiltIn::Instantiate(environment->bubbleForWash, gantry.position(),
                                                                            foamRotation, moveTransform.get()))
                    bubbleForWash = foam->Get<BubbleForWash>();
            if (environment->waterRootTemplate) {
                waterRoot = engine::BuiltIn::Instantiate(environment->waterRootTemplate, gantry.position(),
                                                         gantry.rotation(), moveTransform.get());
                // Made together with the foam but kept off until the routine reaches the rinse.
                if (waterRoot) waterRoot->SetActive(false);
            }
        }
        // Only z changes, so the gantry keeps its own x and y. The two yoyo loops are one trip out
        // and one back, 12 s each.
        engine::Vector3 end = gantry.localPosition();
        end.z = kGantryEndZ;
        engine::Tween::MoveLocal(&gantry, end, kGantrySeconds)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    StartRoutine(Wash());
}

engine::Routine TruckWashStation::Wash() {
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
    co_await engine::Wait::GameSeconds(kRinseAfterSeconds);
    // Looked up after the wait, not before it: the current truck may have changed in those 17 s.
    TruckProperties* truck = SpawnedTruck();
    currentTruck = truck ? &truck->transform() : nullptr;
    if (waterRoot) waterRoot->SetActive(true);
    if (bubbleForWash && bubbleForWash->bubbleParticles) bubbleForWash->bubbleParticles->SetActive(false);
    if (bubbleForWash) {
        // A copy, because the loop waits between bubbles and the component's own list could change
        // or go away meanwhile. The bubbles go from last to first, and empty entries still take
        // their wait.
        const std::vector<engine::Ref<engine::Transform>> bubbles = bubbleForWash->bubbles;
        for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it) {
            if (*it) (*it)->gameObject().SetActive(false);
            co_await engine::Wait::GameSeconds(kBubbleRinseSeconds);
        }
    }
    Events::GamePlay::Washed.Call();
    // Looked up once more, since the rinse loop has waited too.
    truck = SpawnedTruck();
    if (truck && truck->bugWindow) {
        truck->bugWindow->SetActive(false);
        auto* renderer = truck->bugWindow->Get<engine::Renderer>();
        const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
        if (engine::Material* material = renderer && environment ? renderer->OwnMaterial(0) : nullptr)
            material->SetTexture(kMainTexture, environment->bugWindow1.get());
    }
    co_await engine::Wait::GameSeconds(kReleaseAfterSeconds);
    // Pairs with the FreezeTruck call at the top; a new early exit between the two would leave the
    // truck held.
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    if (waterRoot) waterRoot->SetActive(false);
}

}  // namespace Jov
