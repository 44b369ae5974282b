#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Color.h"

namespace engine {

// The glare of a bright light seen by the camera (headlights, the sun).
class LensFlare : public Component {
public:
    float brightness = 1;
    Color color = Color::white();

    ENGINE_COPYABLE(Component, brightness, color);
};

}  // namespace engine
