#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

// Where a collider's object stands in the world, read once for a round of shape maths.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    static WorldPose Of(const Transform& transform);
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
};

// A shape of its object that the physics step overlaps and ray queries hit. It takes part while it is enabled
// and its object is active; switching it off, deactivating the object or destroying it ends its overlaps at
// once, without exit calls. A collider with no rigid body on its object or above it is static.
class Collider : public Component {
public:
    // A trigger only reports what enters it; it never pushes.
    bool trigger = false;
    std::shared_ptr<PhysicsMaterial> material;

    // The nearest rigid body on this object or its ancestors (one taking part: on an active object), or none.
    Rigidbody* body() const;
    // The world-space box around the shape as it stands now.
    Bounds bounds() const;

    // The shape's box in its object's own space.
    virtual Bounds LocalBounds() const = 0;
    // Where the ray meets the shape within maxDistance, the ray's origin outside it (a ray that starts inside
    // a shape does not hit it). Fills point, normal and distance. By default the shape's box is hit.
    virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // Spheres give their world centre and radius, so two of them overlap exactly.
    virtual bool WorldSphere(Vector3& /*centre*/, float& /*radius*/) const { return false; }

    void OnEnabled() override;
    void OnDisabled() override;

    // The shared fields of every collider; each shape type declares its own copy on top.
    void CopyFieldsTo(Component& copy, const CopyMap& map) const override;

protected:
    Collider() = default;
    // The world box of a local box under a pose.
    static Bounds WorldBoundsOf(const Bounds& local, const WorldPose& pose);
    // A ray against a box in the object's own space (used by box and mesh shapes).
    bool RaycastLocalBox(const Bounds& local, const Ray& ray, float maxDistance, RaycastHit& hit) const;

private:
    friend class PhysicsSystem;
    std::int32_t slot_ = -1;  // the physics system's entry while taking part
};

}  // namespace engine
