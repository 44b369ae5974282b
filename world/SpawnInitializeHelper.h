#pragma once

#include <string>

#include "engine/Task.h"
#include "engine/math/Vector3.h"

namespace Jov {

class SpawnCustomizeHelper;
class SpawnHelper;
class SpawnManager;

// The spawns of the start-up scene, where a new player picks a first truck and character. The scene is laid
// out around the two fixed spots.
class SpawnInitializeHelper {
public:
    static constexpr engine::Vector3 kTruckPosition{-3.8f, 0.41f, -40.f};
    static constexpr engine::Vector3 kCharacterPosition{-5.8f, 0.15f, -36.27f};

    SpawnInitializeHelper(SpawnManager& manager, SpawnHelper& helper, SpawnCustomizeHelper& customize)
        : spawnManager(manager), spawnHelper(helper), spawnCustomizeHelper(customize) {}

    // Shows the catalogue truck with its default parts and makes it the current truck; the waiting overlay
    // closes once it stands.
    void ShowShowroomTruck(const std::string& itemId) { ShowShowroomTruckAsync(itemId).Forget(); }
    // Shows the character and makes it the current character.
    void ShowShowroomCharacter(const std::string& itemId) { ShowShowroomCharacterAsync(itemId).Forget(); }

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;
    SpawnCustomizeHelper& spawnCustomizeHelper;

private:
    engine::Task<> ShowShowroomTruckAsync(std::string itemId);
    engine::Task<> ShowShowroomCharacterAsync(std::string itemId);
};

}  // namespace Jov
