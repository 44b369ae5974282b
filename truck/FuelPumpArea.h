#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A fuel area's marker of its pump.
class FuelPumpArea : public engine::Component {
public:
    engine::Ref<engine::GameObject> fuelPump;

    ENGINE_COPYABLE(engine::Component, fuelPump);
};

}  // namespace Jov
