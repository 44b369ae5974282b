/*
 * Builds a camera's view volume as six inward-facing planes and tests boxes against them. The
 * corners come from Camera::ViewportToWorldPoint, so perspective and orthographic views need no
 * separate code here.
 */
#include "engine/rendering/GeometryUtility.h"

#include <cmath>

#include "engine/rendering/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const auto corner = [&camera](float x, float y, float distance) {
        return camera.ViewportToWorldPoint(Vector3{x, y, distance});
    };
    const float near = camera.nearClipPlane;
    const float far = camera.farClipPlane;
    const Vector3 n00 = corner(0, 0, near), n10 = corner(1, 0, near), n01 = corner(0, 1, near), n11 = corner(1, 1, near);
    const Vector3 f00 = corner(0, 0, far), f10 = corner(1, 0, far), f01 = corner(0, 1, far), f11 = corner(1, 1, far);
    // The average of the eight corners lies inside the volume, so its side of a plane tells which
    // way is inwards, whatever the winding of the three points.
    const Vector3 inside = (n00 + n10 + n01 + n11 + f00 + f10 + f01 + f11) * 0.125f;
    // Each plane through three corners of one face, turned so the volume's middle lies on its positive side.
    const auto face = [inside](Vector3 a, Vector3 b, Vector3 c) {
        const Plane plane(a, b, c);
        return plane.GetDistanceToPoint(inside) < 0 ? plane.flipped() : plane;
    };
    return {face(n00, n01, f01), face(n10, n11, f11), face(n00, n10, f10),
            face(n01, n11, f11), face(n00, n10, n01), face(f00, f10, f01)};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's reach towards the plane's inner side.
        const float reach = bounds.extents.x * std::abs(plane.normal.x) + bounds.extents.y * std::abs(plane.normal.y) +
                            bounds.extents.z * std::abs(plane.normal.z);
        // With extents of 1 and a normal along x the reach is 1: a centre 0.5 behind the plane
        // passes, one 1.5 behind is rejected.
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
