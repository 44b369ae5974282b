#pragma once

#include <memory>

#include "engine/Task.h"

namespace Jov {

class SpawnHelper;
class SpawnManager;
struct TruckPool;

// Puts customisation parts on a shown truck. For now its walks complete at once without placing a part.
class SpawnCustomizeHelper {
public:
    SpawnCustomizeHelper(SpawnManager& manager, SpawnHelper& helper) : spawnManager(manager), spawnHelper(helper) {}

    // The catalogue's default parts of the truck's model.
    engine::Task<> ShowPartWithDefault(std::shared_ptr<TruckPool> truck);

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
};

}  // namespace Jov
