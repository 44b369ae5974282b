#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::postfx {

enum class HeightFogMode { Exponential, ExponentialSquared };

// A fog that thins out above a height, on a camera's object. Nothing is drawn; its enabled switch and values
// are read back. The camera code keeps its height a little above the camera as it moves.
class HeightFog final : public engine::Component {
public:
    float density = 0.001f;
    HeightFogMode mode = HeightFogMode::ExponentialSquared;
    float height = 10;  // world height where the fog starts thinning

    ENGINE_COPYABLE(Component, density, mode, height);
};

}  // namespace platform::postfx
