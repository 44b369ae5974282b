#pragma once

#include <cstdint>
#include <memory>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Collider;
class PhysicsSystem;
class Rigidbody;

// How grip grows with slip up to its peak (the extremum) and settles beyond it (the asymptote); stiffness scales
// the whole curve. Vehicle code reads and writes it; the probe itself does not use it.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;
};

// The suspension spring. targetPosition is the rest point along the travel: 0 fully extended, 1 fully pushed in.
struct WheelSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
};

// What a grounded wheel stands on, as the last probe found it.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  // from the wheel's centre along the probe
    Ref<Collider> collider;  // none when a test forced the wheel grounded
    std::shared_ptr<PhysicsMaterial> material;  // the collider's when probed, so it outlives the collider
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

// A wheel of a vehicle body: a probe down the body's up axis from the wheel's centre (its object's position),
// suspension distance plus radius long, run in each physics step right after the bodies moved. It hits solid
// colliders other than its own body's, never triggers. It applies no force of its own: vehicle code reads
// the hit and moves the body, and writes the torques and steering the wheel reports.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    WheelSpring suspensionSpring;
    float forceAppPointDistance = 0;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;  // degrees about the body's up axis, positive to the right

    bool isGrounded() const { return grounded_; }
    // Turns per minute, from the speed it rolls over the ground; kept while in the air.
    float rpm() const { return rpm_; }
    bool GetGroundHit(WheelHit& hit) const;
    const WheelHit& groundHit() const { return hit_; }
    // How far the suspension is pushed in beyond its rest point, in metres; 0 in the air or when hanging lower.
    float compression() const;
    // Where the wheel's centre hangs and how it is turned: the body's rotation, then the steering, then the spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The body the wheel belongs to: the nearest one taking part on its object or above.
    Rigidbody* attachedRigidbody() const;

    void OnEnabled() override;
    void OnDisabled() override;

    struct Test {
        enum class Contact { Probe, Grounded, Airborne };
        // Grounded: from the next probe on, the wheel stands at its rest point on a flat hit with no collider.
        // Airborne: it finds nothing. Probe: back to real probing.
        static void Force(WheelCollider& wheel, Contact contact) { wheel.forced_ = contact; }
    };

private:
    friend class PhysicsSystem;
    void Probe(PhysicsSystem& physics, float dt);

    bool grounded_ = false;
    WheelHit hit_;
    float rpm_ = 0;
    float spinDegrees_ = 0;
    Test::Contact forced_ = Test::Contact::Probe;
    std::int32_t slot_ = -1;

public:
    // Settings and commands; what the probe found belongs to the original's place in the world.
    ENGINE_COPYABLE(Component, radius, suspensionDistance, suspensionSpring, forceAppPointDistance, forwardFriction,
                    sidewaysFriction, motorTorque, brakeTorque, steerAngle);
};

}  // namespace engine
