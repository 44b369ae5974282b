/*
 * Makes the menu scene's truck and character spots reachable from other code through a static
 * Instance. Readers have to allow for a missing Instance as well as for an empty point.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The menu scene's spots where the showroom truck, the garage truck and the showroom characters stand.
class SpawnManagerMenu : public engine::Component {
public:
    static inline engine::Ref<SpawnManagerMenu> Instance;

    // The component created last becomes the Instance, replacing an earlier one.
    void OnCreated() override { Instance = this; }

    engine::Transform* GetShowroomTruckSpawnPoint() const { return showroomTruckSpawnPoint.get(); }
    engine::Transform* GetMyTrucksTruckPoint() const { return myTrucksTruckPoint.get(); }
    // Returns the list itself, not a copy, so don't keep the reference beyond the component's
    // life; entries can be empty Refs.
    const std::vector<engine::Ref<engine::Transform>>& GetShowroomCharSpawnPoints() const {
        return showroomCharacterSpawnPointList;
    }

    engine::Ref<engine::Transform> showroomTruckSpawnPoint;
    engine::Ref<engine::Transform> myTrucksTruckPoint;
    std::vector<engine::Ref<engine::Transform>> showroomCharacterSpawnPointList;

    ENGINE_COPYABLE(engine::Component, showroomTruckSpawnPoint, myTrucksTruckPoint, showroomCharacterSpawnPointList);
};

}  // namespace Jov
