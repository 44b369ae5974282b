/*
 * Finds the ground under a vehicle's wheel and derives the wheel's pose, slip and spin from it.
 * The physics step calls Probe, which refills the hit that the getters read until the next probe.
 * The wheel's directions come from the body it belongs to, or from its own transform when there is
 * none.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

Quaternion BodyRotation(const WheelCollider& wheel, const Rigidbody* body) {
    return body ? body->rotation() : wheel.transform().rotation();
}

// From the wheel's centre to the ground at rest: radius 0.5, travel 0.3 and target 0.5 give 0.65,
// so a hit at 0.6 is a compression of 0.05.
float RestDistance(const WheelCollider& wheel) {
    return wheel.radius + wheel.suspensionDistance * (1 - Mathf::Clamp01(wheel.suspensionSpring.targetPosition));
}

}  // namespace

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

float WheelCollider::compression() const { return grounded_ ? std::max(0.0f, RestDistance(*this) - hit_.distance) : 0; }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Quaternion bodyRotation = BodyRotation(*this, attachedRigidbody());
    // The wheel's centre sits one radius above the ground, within the travel; in the air it hangs
    // at full travel.
    const float drop = grounded_ ? std::clamp(hit_.distance - radius, 0.0f, std::max(0.0f, suspensionDistance))
                                 : std::max(0.0f, suspensionDistance);
    position = transform().position() - bodyRotation * Vector3::up() * drop;
    rotation = bodyRotation * Quaternion::Euler(0, steerAngle, 0) * Quaternion::Euler(spinDegrees_, 0, 0);
}

Rigidbody* WheelCollider::attachedRigidbody() const { return Rigidbody::Of(gameObject()); }

void WheelCollider::OnEnabled() { PhysicsSystem::Current().Register(*this); }

void WheelCollider::OnDisabled() {
    if (slot_ >= 0) PhysicsSystem::Current().Unregister(*this);
    grounded_ = false;
}

void WheelCollider::Probe(PhysicsSystem& physics, float dt) {
    Rigidbody* body = attachedRigidbody();
    const Quaternion bodyRotation = BodyRotation(*this, body);
    const Vector3 up = bodyRotation * Vector3::up();
    const Vector3 centre = transform().position();

    // Cleared first, so a forced Airborne contact, which matches neither branch below, ends with
    // no ground and an empty hit.
    grounded_ = false;
    hit_ = WheelHit{};
    if (forced_ == Test::Contact::Grounded) {
        grounded_ = true;
        hit_.distance = RestDistance(*this);
        hit_.point = centre - up * hit_.distance;
        hit_.normal = up;
    } else if (forced_ == Test::Contact::Probe) {
        static thread_local std::vector<RaycastHit> hits;
        hits.clear();
        const float reach = suspensionDistance + radius;
        // Asks for all hits, not just the nearest, because the nearest may be the body's own
        // shape. The loop below takes the first other one, so it relies on the hits coming nearest
        // first.
        physics.Raycast(Ray(centre, -up), reach, Layers::DefaultRaycastMask(), QueryTriggers::Ignore, false, hits);
        for (RaycastHit& hit : hits) {
            // The body's own shapes hang around the wheel; the ground is whatever else comes first.
            if (body && hit.rigidbody.get() == body) continue;
            grounded_ = true;
            hit_.point = hit.point;
            hit_.normal = hit.normal;
            hit_.distance = hit.distance;
            hit_.collider = hit.collider;
            if (Collider* collider = hit.collider.get()) hit_.material = collider->material;
            break;
        }
    }

    // Without ground or a body, the turning speed and spin angle keep their last values and the
    // slip stays 0.
    if (!grounded_ || !body) return;
    // It rolls with the ground under it, so only sideways sliding shows as slip.
    const Quaternion steered = bodyRotation * Quaternion::Euler(0, steerAngle, 0);
    // The speed of the wheel's centre, which includes what the body's turning adds at that
    // distance from its centre of mass.
    const Vector3 velocity =
        body->velocity() + Vector3::Cross(body->angularVelocity(), centre - body->worldCentreOfMass());
    const float forward = Vector3::Dot(velocity, steered * Vector3::forward());
    hit_.sidewaysSlip = Vector3::Dot(velocity, steered * Vector3::right());
    if (radius > 0) {
        // At 10 metres per second a radius of 0.5 gives about 191 turns per minute, and a step of
        // 0.02 seconds adds about 23 degrees of spin.
        rpm_ = forward / (2 * Mathf::PI * radius) * 60;
        spinDegrees_ = Mathf::Repeat(spinDegrees_ + forward / radius * dt * Mathf::Rad2Deg, 360);
    }
}

}  // namespace engine
