#pragma once

#include <string>

#include "core/events/EventArgs.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Jov {

class SpawnCustomizeHelper;
class SpawnHelper;
class SpawnManager;

// The spawns of the menu, the showroom and the garage. For now each request is counted and places nothing.
class SpawnMenuHelper {
public:
    SpawnMenuHelper(SpawnManager& manager, SpawnHelper& helper, SpawnCustomizeHelper& customize)
        : spawnManager(manager), spawnHelper(helper), spawnCustomizeHelper(customize) {}

    // Places nothing yet, but ends as the spawn does: the spawner hears of the current truck as in place, so
    // the menu that waits for its truck comes in.
    void ShowMenuTruck(const std::string& stii);
    void ShowShowroomCharacter() { ++requests; }
    void ShowShowroomTruck(const std::string&) { ++requests; }
    void ShowMyTrucksTruck(const std::string&, engine::Vector3, engine::Quaternion) { ++requests; }
    void ShowMyTrucksCustomizeTruck(const std::string&, Events::Args::CustomizeInventoryShop&,
                                    Events::Args::CustomizePurchaseShop&) {
        ++requests;
    }

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
    SpawnCustomizeHelper& spawnCustomizeHelper;
    int requests = 0;
};

}  // namespace Jov
