#pragma once

#include "engine/math/Vector3.h"

namespace Jov {

// The swirl helpers of the tornado's particle clouds: positions on circles about a vertical axis.
class TornadoMath {
public:
    // The particle pushed out horizontally from the centre to at least wantedRadius; its height becomes 0.
    static engine::Vector3 CheckRadius(engine::Vector3 particlePos, engine::Vector3 centerPos, float wantedRadius);
    // The direction of (x, y) in degrees, in [0, 360).
    static float GetAngle(float x, float y);
    // The point at that radius about the centre, at the angle advanced by rotationSpeed degrees per second
    // over this frame; height 0.
    static engine::Vector3 GetParticlePos(engine::Vector3 centerPos, float angle, float radius, float rotationSpeed);
};

}  // namespace Jov
