#pragma once

#include <memory>
#include <string>

#include "core/events/EventArgs.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizePurchaseShop.h"

namespace engine {
class Transform;
}

namespace Jov {

class SpawnCustomizeHelper;
class SpawnHelper;
class SpawnManager;
struct TruckPool;

// The trucks and characters of the menu scene: the menu truck, the showroom truck, the player's character and
// the character screen's avatars, the garage truck and the garage's customisation preview. Each request runs
// on its own and nobody waits for it; what it shows becomes the spawner's current truck or character, and a
// request that fails part-way logs why and raises none of its events.
class SpawnMenuHelper {
public:
    // Where the menu truck first stands; the menu moves it onto its spot once it is dressed.
    static constexpr engine::Vector3 kMenuTruckPosition{0, 100, 0};

    SpawnMenuHelper(SpawnManager& manager, SpawnHelper& helper, SpawnCustomizeHelper& customize)
        : spawnManager(manager), spawnHelper(helper), spawnCustomizeHelper(customize) {}

    // `stii` is an owned truck's instance id (its fitted parts; it becomes the selected truck with its upgrade
    // values) or a catalogue truck id (its defaults, no upgrades). Nothing for an empty id.
    void ShowMenuTruck(const std::string& stii) { ShowMenuTruckAsync(stii).Forget(); }
    // The catalogue truck with its defaults at the showroom's spot; the waiting overlay closes after.
    void ShowShowroomTruck(const std::string& itemId) { ShowShowroomTruckAsync(itemId).Forget(); }
    // The player's own character at a menu character point; nothing when the player owns none.
    void ShowShowroomCharacter();
    // The catalogue character at a menu character point.
    void ShowMenuAvatarCharacter(const std::string& characterId);
    // The owned truck with its fitted parts at the garage's spot.
    void ShowMyTrucksTruck(const std::string& itemInstanceId, engine::Vector3 position, engine::Quaternion rotation) {
        ShowMyTrucksTruckAsync(itemInstanceId, position, rotation).Forget();
    }
    // Dresses the truck on show as the owned truck wears it, then with the equip cart's and the buy cart's
    // parts over it; nothing new is spawned.
    void ShowMyTrucksCustomizeTruck(const std::string& itemInstanceId,
                                    Events::Args::CustomizeInventoryShop& customizeInventoryShop,
                                    Events::Args::CustomizePurchaseShop& customizeShop) {
        ShowMyTrucksCustomizeTruckAsync(itemInstanceId, customizeInventoryShop, customizeShop).Forget();
    }

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
    SpawnCustomizeHelper& spawnCustomizeHelper;

private:
    engine::Task<> ShowMenuTruckAsync(std::string stii);
    engine::Task<> ShowShowroomTruckAsync(std::string itemId);
    engine::Task<> ShowMyTrucksTruckAsync(std::string itemInstanceId, engine::Vector3 position,
                                          engine::Quaternion rotation);
    engine::Task<> ShowMyTrucksCustomizeTruckAsync(std::string itemInstanceId,
                                                   MAVO3::Server::Domain::Models::CustomizeInventoryShop equipCart,
                                                   MAVO3::Server::Domain::Models::CustomizePurchaseShop buyCart);
    engine::Task<> ShowCharacterAsync(std::string itemId);
    // The truck's body free again one frame later.
    engine::Task<> ReleaseBody(const TruckPool& tp);
};

}  // namespace Jov
