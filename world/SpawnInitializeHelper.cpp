#include "world/SpawnInitializeHelper.h"

#include <memory>
#include <string>

#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"

namespace Jov {

// The manager owns this helper: while the manager is there after an await, so is the helper.
engine::Task<> SpawnInitializeHelper::ShowShowroomTruckAsync(std::string itemId) {
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<TruckPool> truck = co_await spawnCustomizeHelper.ShowCatalogueTruck(
        std::move(itemId), kTruckPosition, engine::Quaternion::identity(), "ShowShowroomTruck");
    if (!manager) co_return;
    // The overlay the truck choice put up goes either way: a truck that cannot be shown must not hold the
    // player on a covered screen.
    if (!truck) {
        Events::PlayFab::WaitingProcessClose.Call(false);
        co_return;
    }
    spawnManager.currentTruckPool = truck;
    co_await spawnHelper.ResetTruckRigidBody(truck->RCC ? truck->RCC->gameObject().Get<engine::Rigidbody>() : nullptr,
                                             false);
    Events::PlayFab::WaitingProcessClose.Call(false);
}

engine::Task<> SpawnInitializeHelper::ShowShowroomCharacterAsync(std::string itemId) {
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<CharacterPool> character =
        co_await spawnHelper.ShowCharacter(std::move(itemId), kCharacterPosition, engine::Quaternion::identity());
    if (!manager || !character) co_return;
    spawnManager.currentCharacterPool = character;
}

}  // namespace Jov
