#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Template.h"

namespace Jov {

// An exhaust pipe's puff, spawned by the engine animation and carried along by the current truck's chassis.
class ExhaustParticleSpawner : public engine::Component {
public:
    engine::Ref<engine::Template> exhaustParticle;

    // No puff in the shop and garage scenes, where the truck stands on display.
    static bool PuffsIn(std::string_view sceneName);

    void SpawnParticle();

    ENGINE_COPYABLE(engine::Component, exhaustParticle);
};

}  // namespace Jov
