#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Bounds LocalBounds() const override { return Bounds(center, Vector3::one() * (2 * radius)); }
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    // The radius grows with the largest axis of the object's scale.
    bool WorldSphere(Vector3& centre, float& worldRadius) const override;

    ENGINE_COPYABLE(Collider, center, radius);
};

}  // namespace engine
