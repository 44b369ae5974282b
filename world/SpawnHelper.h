#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/CharacterPool.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/CustomizationBarPool.h"
#include "world/CustomizationBodyKitPool.h"
#include "world/CustomizationRimPool.h"
#include "world/CustomizationYellowLightPool.h"
#include "world/TruckPool.h"

namespace engine {
class Rigidbody;
}

namespace Jov {

// The spawn worker: the one place templates of trucks, characters and parts are loaded and placed, with the
// records of what it placed kept per kind for reuse. For now it keeps the lists and forgets them on request;
// its spawns complete at once and place nothing until the templates are loaded by it.
class SpawnHelper {
public:
    template <class Record>
    using PoolList = std::vector<std::shared_ptr<Record>>;

    PoolList<TruckPool> truckPoolList;
    PoolList<CharacterPool> characterPoolList;
    PoolList<CustomizationRimPool> frontLinePoolList;
    PoolList<CustomizationRimPool> backLinePoolList;
    PoolList<CustomizationAccessoryPool> accessoryConsolePoolList;
    PoolList<CustomizationAccessoryPool> accessoryWindowPoolList;
    PoolList<CustomizationAccessoryPool> accessoryLeftWindowPoolList;
    PoolList<CustomizationAccessoryPool> accessoryWindshieldPoolList;
    PoolList<CustomizationAccessoryPool> accessoryFanPoolList;
    PoolList<CustomizationAccessoryPool> accessoryEmojiPoolList;
    PoolList<CustomizationBarPool> barBullPoolList;
    PoolList<CustomizationYellowLightPool> yellowLightPoolList;
    PoolList<CustomizationBodyKitPool> bodyKitPoolList;

    // Forgets the pooled trucks, rims, accessories, bull bars and yellow lights; the character and body-kit
    // lists keep theirs. No object is touched.
    void Clear();

    // The truck shown at the pose; none when nothing was placed.
    engine::Task<std::shared_ptr<TruckPool>> ShowTruck(std::string itemId, engine::Vector3 position,
                                                       engine::Quaternion rotation, bool resetTransform);
    // The character shown at the pose; none when nothing was placed.
    engine::Task<std::shared_ptr<CharacterPool>> ShowCharacter(std::string itemId, engine::Vector3 position,
                                                               engine::Quaternion rotation);
    // Lets a freshly placed truck's body move freely again.
    engine::Task<> ResetTruckRigidBody(engine::Rigidbody* body, bool kinematic);
};

}  // namespace Jov
