#pragma once

#include "engine/math/Vector2.h"

namespace Jov {

struct JovMathf {
    // Maps `value` linearly from currentMinMax (x min, y max) to newMinMax without clamping; `sensitive` cancels
    // out and must not be 0.
    static float Clamp(float value, engine::Vector2 currentMinMax, engine::Vector2 newMinMax, float sensitive) {
        const float curMin = currentMinMax.x, curMax = currentMinMax.y;
        const float newMin = newMinMax.x, newMax = newMinMax.y;
        return newMin + (newMax - newMin) / sensitive * ((value - curMin) / ((curMax - curMin) / sensitive));
    }
};

}  // namespace Jov
