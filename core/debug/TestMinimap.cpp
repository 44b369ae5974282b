/*
 * Drives a pair of minimap cameras from one size ratio, taken once at start and then used for
 * placing on each frame and for zooming.
 */
#include "core/debug/TestMinimap.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"

namespace Jov {

void TestMinimap::OnStarted() {
    // Has to come before Place, which divides by the ratio. Sizes 300 and 100 give 3.
    if (minimapCamera && minimapWorldCamera)
        multiplier = minimapCamera->orthographicSize / minimapWorldCamera->orthographicSize;
    Place();
}

void TestMinimap::Place() {
    if (!minimapCamera) return;
    engine::Transform& minimap = minimapCamera->transform();
    minimap.setPosition({});
    if (!minimapWorldCamera) return;
    engine::Transform& world = minimapWorldCamera->transform();
    const engine::Vector3 at = minimap.position();
    // The height stays as it was. With a nonzero ratio and offsets rightforward 20 and right 5,
    // the camera lands at x 20, z -5.
    world.setPosition(engine::Vector3{at.x / multiplier + rightforward, world.position().y, at.z / multiplier - right});
}

void TestMinimap::zoom(float increment) {
    if (minimapCamera)
        minimapCamera->orthographicSize = engine::Mathf::Clamp(minimapCamera->orthographicSize - increment, zoomOutMin, zoomOutMax);
    // Without a minimap camera there is no size to follow; the world camera then keeps its own.
    if (!minimapWorldCamera || !minimapCamera) return;
    const float q = (minimapCamera->orthographicSize - increment) / multiplier;
    // A ratio of 0 turns a positive size into +infinity and the bounds with it, so clamping could
    // not help; the size becomes 1 instead.
    minimapWorldCamera->orthographicSize =
        std::isinf(q) && q > 0 ? 1 : engine::Mathf::Clamp(q, zoomOutMin / multiplier, zoomOutMax / multiplier);
}

}  // namespace Jov
