#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace platform::vehicle {

// A trailer of the kit, on the trailer's root with its rigid body. When it starts, the body's centre of mass
// moves to where the centre-of-mass transform stands.
class VehicleTrailer : public engine::Component {
public:
    engine::Ref<engine::Transform> centreOfMass;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, centreOfMass);
};

}  // namespace platform::vehicle
