#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with round ends along one of its object's axes; height counts the ends.
class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = Y;

    Bounds LocalBounds() const override;
    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

    ENGINE_COPYABLE(Collider, center, radius, height, direction);
};

}  // namespace engine
