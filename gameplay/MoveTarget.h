#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector3.h"

namespace Jov {

// Wanders the map: heads straight for a random goal on the ground plane and picks a new one on arrival.
class MoveTarget : public engine::Component {
public:
    float speed = 55;
    float mapHalfSize = 500;
    engine::Vector3 goal;

    void OnStarted() override { NewGoal(); }
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, speed, mapHalfSize, goal);

private:
    void NewGoal();
};

}  // namespace Jov
