#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The holder on every truck's root of the truck's own parts that the rest of the game works with. For now
// it holds the walk-in trigger and the two cab models; the materials, mount points and lamps come with the
// truck's components.
class TruckProperties : public engine::Component {
public:
    // The walk-in trigger, off while the player drives.
    engine::Ref<engine::Transform> enterPoint;
    // The simple and the detailed cab; the detailed one shows only from the cab camera.
    engine::Ref<engine::GameObject> lowInterior;
    engine::Ref<engine::GameObject> highInterior;
    // The rolling-sound object; it registers itself when it starts, so copies leave it to their own.
    engine::Ref<engine::GameObject> truckGoingAudioSource;

    ENGINE_COPYABLE(engine::Component, enterPoint, lowInterior, highInterior);
};

}  // namespace Jov
