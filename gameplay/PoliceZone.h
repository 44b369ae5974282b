#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// On a parked police car's zone object (a child of the car): tells the gameplay UI when the player's truck comes
// within 70 m and when it is farther again. Exactly 70 m changes nothing.
class PoliceZone : public engine::Component {
public:
    static constexpr float kRange = 70;

    float distanceFromCar = 0;
    engine::Ref<engine::Transform> carTransform;
    bool inside = false;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
