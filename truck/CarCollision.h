#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// The player truck's trigger hub: collisions and trigger areas the truck touches. For now it holds the
// truck's move after a grid change; the trigger handling comes with the truck subsystem.
class CarCollision : public engine::Component {
public:
    static inline engine::Ref<CarCollision> Instance;

    void OnCreated() override { Instance = this; }

    // Whether the truck's wheels touch the ground; the chase camera follows heights faster while they do.
    bool grounded = false;

    // Where a grid change that is still pending after an area load puts the spawner's current truck.
    float toPositionX = 0;
    float toPositionY = 0;
    float toPositionZ = 0;

    // Puts the spawner's current truck at the grid-change position.
    void ChangePositionOfTruck();

    ENGINE_COPYABLE(engine::Component, grounded, toPositionX, toPositionY, toPositionZ);
};

}  // namespace Jov
