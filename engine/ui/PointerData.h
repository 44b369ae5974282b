#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// One pointer event as the handlers see it. A handler that takes the event sets `used`; a drag nobody used is
// offered to the parents.
struct PointerData {
    Vector2 position;  // screen pixels from the bottom-left corner
    Vector2 delta;     // movement since the previous event of this pointer
    // The camera the pressed element's canvas is seen through: none for a canvas over the screen. It is what
    // RectTransform's screen-point conversions take.
    Camera* pressCamera = nullptr;
    int pointerId = 0;
    bool used = false;
};

}  // namespace engine
