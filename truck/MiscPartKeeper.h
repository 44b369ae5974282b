#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On a cab model: its steering wheel and the speedometer's parent.
class MiscPartKeeper : public engine::Component {
public:
    engine::Ref<engine::GameObject> steeringWheel;
    engine::Ref<engine::GameObject> speedometerParent;

    ENGINE_COPYABLE(engine::Component, steeringWheel, speedometerParent);
};

}  // namespace Jov
