/*
 * Loads the trucks and characters of the menu, showroom and garage as coroutines. A truck request
 * resolves the id against the player's inventory or the catalogue, awaits the body and its parts,
 * and stores the record in the spawn manager's current slot. Only then does it tell listeners, so
 * they find the new truck already current. Customizing differs: it loads no body and works on the
 * truck already shown.
 */
#include "world/SpawnMenuHelper.h"

#include <string>
#include <utility>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "truck/CarCollision.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"
#include "world/SpawnManagerMenu.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;

// Null when there is no PlayFabManager. The pointer leads into that manager, so the code here uses
// it at once and doesn't hold it across an await.
PF_Inventory* Inventory() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfInventory : nullptr; }

// Matches the instance id only, so a catalogue item id normally finds nothing; ShowMenuTruckAsync
// uses this to tell the two kinds apart. The shared_ptr keeps the inventory entry alive through
// later awaits, even if the list is changed meanwhile.
std::shared_ptr<M::InventoryTruck> OwnedTruck(const std::string& itemInstanceId) {
    if (PF_Inventory* inventory = Inventory())
        for (const auto& truck : inventory->truckList)
            if (truck && truck->ItemInstanceId == itemInstanceId) return truck;
    return nullptr;
}

// A borrowed pointer, null when the manager or the general profile is absent. Fetch it again after
// an await instead of keeping it.
M::ProfileGeneral* General() {
    return PlayFabManager::Instance ? PlayFabManager::Instance->pfProfile.profileGeneral.get() : nullptr;
}

}  // namespace

// The spawner owns this helper: each step checks the spawner is still there after an await. A failing step
// ends the request with the failure in the log (the tasks are forgotten).

engine::Task<> SpawnMenuHelper::ShowMenuTruckAsync(std::string stii) {
    if (stii.empty()) co_return;
    // Taken before the first await, while the spawner certainly exists. It turns empty when the
    // component is destroyed, which is what the tests after each await rely on.
    const engine::Ref<SpawnManager> manager(&spawnManager);
    // Only the rotation comes from this spot; the position is the constant kMenuTruckPosition. The
    // rotation is copied now, so the transform isn't touched after the load.
    const engine::Transform* spot = UIManagerMenu::Instance ? UIManagerMenu::Instance->carSpawnTransform.get() : nullptr;
    const engine::Quaternion rotation = spot ? spot->rotation() : engine::Quaternion::identity();
    const std::shared_ptr<M::InventoryTruck> owned = OwnedTruck(stii);

    // Worked out before the await: g++ 12 destroys a conditional's temporaries twice inside one.
    std::string model = owned ? owned->ItemId.value_or("") : stii;
    std::shared_ptr<TruckPool> tp = co_await spawnHelper.ShowTruck(std::move(model), kMenuTruckPosition, rotation, true);
    if (!manager || !tp) co_return;
    tp->SetPoint(kMenuTruckPosition, rotation);
    if (owned) {
        co_await spawnCustomizeHelper.ShowPartWithInventoryTruck(tp, owned, true);
        if (JovSceneManager::Instance) JovSceneManager::Instance->IsShowroomActive = false;
    } else {
        co_await spawnCustomizeHelper.ShowPartWithDefault(tp);
    }
    // Tested again because fitting the parts was another await, during which the spawner may have
    // gone.
    if (!manager) co_return;

    // Has to come before TruckSpawned, which ignores its argument and takes the record from
    // currentTruckPool.
    spawnManager.currentTruckPool = tp;
    // Fetched after the last await, so this plain pointer can't go stale before it is used below.
    GameManager* game = GameManager::Instance.get();
    if (game) {
        game->rccController = tp->RCC;
        game->carCollision = tp->RCC ? tp->RCC->gameObject().Get<CarCollision>() : nullptr;
    }
    spawnManager.TruckSpawned(*tp);
    if (game) {
        // Only a truck the player owns by this very id becomes the selected truck: a catalogue id of an owned
        // model would put an instance id into the selection that no owned truck has.
        if (owned) {
            if (M::ProfileGeneral* general = General()) general->SelectedTruckInstanceId = stii;
            game->GetPerformanceValues(stii);
            game->GetDefaultPerformanceValues();
            game->SetPerformanceValues(tp->RCC.get());
        } else {
            // A catalogue truck has no inventory entry to take performance from, so the extra
            // values are reset instead of staying as the previous truck left them.
            game->ResetExtraPerformanceValues();
        }
        // Runs after either branch, so the bars show the values just set or reset.
        game->UpdatePerformanceBars();
    }
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->CarLoadFinished();
    engine::Log::Info("Loaded: ShowMenuTruck");
}

engine::Task<> SpawnMenuHelper::ShowShowroomTruckAsync(std::string itemId) {
    const engine::Transform* point =
        SpawnManagerMenu::Instance ? SpawnManagerMenu::Instance->showroomTruckSpawnPoint.get() : nullptr;
    if (!point) {
        engine::Log::Warning("ShowShowroomTruck: the menu scene has no showroom truck point");
        co_return;
    }
    const engine::Ref<SpawnManager> manager(&spawnManager);
    // The point's position and rotation are read while the call is being made, before it suspends;
    // point isn't used again afterwards.
    std::shared_ptr<TruckPool> tp = co_await spawnCustomizeHelper.ShowCatalogueTruck(
        std::move(itemId), point->position(), point->rotation(), "ShowShowroomTruck");
    if (!manager) co_return;
    // The overlay the showroom's choice put up goes either way: a truck that cannot be shown must not hold the
    // player on a covered screen.
    if (!tp) {
        Events::PlayFab::WaitingProcessClose.Call(false);
        co_return;
    }
    // Stored before the next await, so a hide or a scene reset that arrives meanwhile already acts
    // on this truck.
    spawnManager.currentTruckPool = tp;
    co_await ReleaseBody(*tp);
    if (!manager) co_return;
    // Listeners are told before the overlay closes, so their changes are made while the screen is
    // still covered.
    Events::Spawn::ShowroomTruckSpawned.Call(*tp);
    Events::PlayFab::WaitingProcessClose.Call(false);
}

void SpawnMenuHelper::ShowShowroomCharacter() {
    const M::ProfileGeneral* general = General();
    PF_Inventory* inventory = Inventory();
    if (!general || !inventory) return;
    // The profile's CharacterId holds an instance id, while ShowCharacterAsync wants the catalogue
    // ItemId, so the inventory is searched to get from one to the other. The first match ends the
    // search; without a match, nothing is shown.
    for (const auto& character : inventory->characterList)
        if (character && character->ItemInstanceId == general->CharacterId) {
            ShowCharacterAsync(character->ItemId.value_or("")).Forget();
            return;
        }
}

void SpawnMenuHelper::ShowMenuAvatarCharacter(const std::string& characterId) {
    // Here the id is passed on as the item id, with no inventory lookup, so a character the player
    // doesn't own can be shown too.
    ShowCharacterAsync(characterId).Forget();
}

engine::Task<> SpawnMenuHelper::ShowCharacterAsync(std::string itemId) {
    // Collects only the points that still exist, so the random choice below can't land on an empty
    // entry.
    std::vector<engine::Transform*> points;
    if (UIManagerMenu::Instance)
        for (const auto& point : UIManagerMenu::Instance->characterSpawnPointList)
            if (point) points.push_back(point.get());
    if (points.empty()) {
        engine::Log::Warning("ShowCharacter: the menu scene has no character points; " + itemId + " is not shown");
        co_return;
    }
    // The last point of the list is kept free: the menu's layout puts the truck's side there.
    const engine::Ref<engine::Transform> at(points[engine::Random::Int(0, static_cast<int>(points.size()) - 1)]);
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<CharacterPool> cp =
        co_await spawnHelper.ShowCharacter(std::move(itemId), at->position(), at->rotation());
    if (!manager || !cp) co_return;
    cp->SetPoint(at.get());
    // Set before the event, so a listener that reads the current character finds this one.
    spawnManager.currentCharacterPool = cp;
    Events::Spawn::ShowroomCharacterSpawned.Call(*cp);
    if (cp->CP) cp->CP->gameObject().SetActive(true);
}

engine::Task<> SpawnMenuHelper::ShowMyTrucksTruckAsync(std::string itemInstanceId, engine::Vector3 position,
                                                       engine::Quaternion rotation) {
    const std::shared_ptr<M::InventoryTruck> owned = OwnedTruck(itemInstanceId);
    // A truck the player doesn't own ends the request without an event; there is no fall-back to a
    // catalogue truck as in ShowMenuTruckAsync.
    if (!owned) co_return;
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<TruckPool> tp =
        co_await spawnHelper.ShowTruck(owned->ItemId.value_or(""), position, rotation, true);
    if (!manager || !tp) co_return;
    tp->SetPoint(position, rotation);
    co_await spawnCustomizeHelper.ShowPartWithInventoryTruck(tp, owned, false);
    if (!manager) co_return;
    // The truck becomes current only once its parts are fitted. Until then the slot still names
    // the previous one.
    spawnManager.currentTruckPool = tp;
    co_await ReleaseBody(*tp);
    if (!manager) co_return;
    Events::Spawn::MyTrucksTruckSpawned.Call(*tp);
}

engine::Task<> SpawnMenuHelper::ShowMyTrucksCustomizeTruckAsync(std::string itemInstanceId,
                                                                M::CustomizeInventoryShop equipCart,
                                                                M::CustomizePurchaseShop buyCart) {
    const std::shared_ptr<M::InventoryTruck> owned = OwnedTruck(itemInstanceId);
    if (!owned) co_return;
    const engine::Ref<SpawnManager> manager(&spawnManager);
    // Keeps hold of the truck shown at the start. The instance id only selects whose parts are
    // fitted, so the matching garage truck has to be current before this is called.
    const std::shared_ptr<TruckPool> tp = spawnManager.currentTruckPool;
    // The owned parts go on first, then those from the inventory cart, then those from the
    // purchase cart, so that the choices being tried are applied over what the truck already has.
    co_await spawnCustomizeHelper.ShowPartWithInventoryTruck(tp, owned, false);
    co_await spawnCustomizeHelper.ShowPartWithCustomizeInventoryShop(tp, std::move(equipCart));
    co_await spawnCustomizeHelper.ShowPartWithCustomizeShop(tp, std::move(buyCart));
    if (!manager) co_return;
    // Puts the record back in the slot in case another request replaced it during the awaits
    // above.
    spawnManager.currentTruckPool = tp;
    co_await ReleaseBody(*tp);
    if (!manager) co_return;
    Events::Spawn::MyTrucksTruckCustomizeSpawned.Call(*tp);
    // This path doesn't call TruckSpawned, whose routine switches rim detail on for menu trucks,
    // so it is done here.
    if (GameManager::Instance) GameManager::Instance->EnableRimLOD(true, tp->RCC);
}

// Not a coroutine itself: the body is looked up at once and the inner task returned, so the
// reference to tp isn't needed after the call. A record without a vehicle passes null.
engine::Task<> SpawnMenuHelper::ReleaseBody(const TruckPool& tp) {
    return spawnHelper.ResetTruckRigidBody(tp.RCC ? tp.RCC->gameObject().Get<engine::Rigidbody>() : nullptr, false);
}

}  // namespace Jov
