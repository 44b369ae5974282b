#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

// View-volume tests of a camera.
class GeometryUtility {
public:
    // The six planes around what the camera sees (left, right, bottom, top, near, far), each facing inwards.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box lies at least partly on the inner side of every plane. Conservative: a box beside a
    // corner of the volume can pass without touching it.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
