#include "platform/camerarig/AxisState.h"

#include "engine/math/Mathf.h"

namespace platform::camerarig {

void AxisState::Update(float deltaTime) {
    const float moved = value + inputValue * maxSpeed * deltaTime;
    const float range = maxValue - minValue;
    if (wrap && range > 0) {
        value = minValue + engine::Mathf::Repeat(moved - minValue, range);
        // Repeat may land on the range's end, which is the same place as its start.
        if (value >= maxValue) value = minValue;
    } else {
        value = engine::Mathf::Clamp(moved, minValue, maxValue);
    }
}

}  // namespace platform::camerarig
