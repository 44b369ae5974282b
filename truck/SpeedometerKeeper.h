#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// On a speedometer: its two needles.
class SpeedometerKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> speedArrow;
    engine::Ref<engine::Transform> rpmArrow;

    ENGINE_COPYABLE(engine::Component, speedArrow, rpmArrow);
};

}  // namespace Jov
