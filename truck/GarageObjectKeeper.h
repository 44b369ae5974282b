#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The parts of a garage building a scene may refer to: its truck places, its two halls and the point its
// camera turns around.
class GarageObjectKeeper : public engine::Component {
public:
    engine::Ref<engine::GameObject> carPositionsGarage;
    engine::Ref<engine::GameObject> carPositionsGarage2;
    engine::Ref<engine::GameObject> garageOne;
    engine::Ref<engine::GameObject> garageTwo;
    engine::Ref<engine::Transform> garageCameraCenter;

    ENGINE_COPYABLE(engine::Component, carPositionsGarage, carPositionsGarage2, garageOne, garageTwo,
                    garageCameraCenter);
};

}  // namespace Jov
