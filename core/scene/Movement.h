#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Jov {

// Moves its object steadily through the world, by game time, so it stands still while the game is paused.
class Movement : public engine::Component {
public:
    void OnFrame() override {
        transform().Translate(movementVector * static_cast<float>(engine::Time::frameDelta()), engine::Space::World);
    }

    engine::Vector3 movementVector;  // world units per second

    ENGINE_COPYABLE(engine::Component, movementVector);
};

}  // namespace Jov
