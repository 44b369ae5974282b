/*
 * Spawns a puff at the pipe's own position and rotation, then hangs it under the current truck's
 * chassis.
 */
#include "truck/ExhaustParticleSpawner.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

bool ExhaustParticleSpawner::PuffsIn(std::string_view sceneName) {
    return sceneName != "TuningShop" && sceneName != "CarShop" && sceneName != "MainGarage";
}

void ExhaustParticleSpawner::SpawnParticle() {
    const engine::Scene* active = engine::World::Current().ActiveScene();
    // With no active scene there is no name to test, and the puff is still spawned.
    if (active && !PuffsIn(active->name())) return;
    engine::GameObject* puff =
        engine::BuiltIn::Instantiate(exhaustParticle, transform().position(), transform().rotation());
    // Without a spawn manager the puff stays where it was spawned, with no chassis to follow.
    if (!puff || !SpawnManager::Instance) return;
    const auto& truck = SpawnManager::Instance->currentTruckPool->RCC;
    if (truck && truck->chassis) puff->transform().SetParent(&truck->chassis->transform());
}

}  // namespace Jov
