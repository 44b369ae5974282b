#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector2.h"

namespace Jov {

// A preview that turns by itself and that a finger can drag round. The last drag step stays in effect, so
// the view keeps turning faster, slower or backwards by it until the next drag.
class RotationCamera : public engine::Component {
public:
    static constexpr float kPitchScale = -0.3f;

    float speed = 0.5f;
    float SpeedAutoRotation = 10;
    float r = 0;
    float mp = 0;
    float mpY = 0;
    engine::Vector2 oldPosDown;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, speed, SpeedAutoRotation);
};

}  // namespace Jov
