/*
 * Checks what callers ask of a body and keeps it until the physics step can use it. Velocity and
 * pose setters act at once, with the pose held by the object's transform rather than here. The
 * force calls pass through Accept, which turns down bad input and records the request, and then
 * Apply, which adds it to one of four sums. Moves wait as optional targets.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Accept and Apply must agree on these modes: Accept's mass check is what keeps Apply from
// dividing by zero.
bool DividesByMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

void Refuse(const Rigidbody& body, const char* what, Vector3 value) {
    std::ostringstream line;
    line << "Rigidbody." << what << ": " << value << " on " << body.gameObject().name()
         << " is not a finite number; ignored";
    Log::Error(line.str());
}

}  // namespace

void Rigidbody::setVelocity(Vector3 velocity) {
    if (!Finite(velocity)) return Refuse(*this, "velocity", velocity);
    velocity_ = velocity;
}

void Rigidbody::setAngularVelocity(Vector3 angularVelocity) {
    if (!Finite(angularVelocity)) return Refuse(*this, "angularVelocity", angularVelocity);
    angularVelocity_ = angularVelocity;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(Vector3 position) {
    if (!Finite(position)) return Refuse(*this, "position", position);
    transform().setPosition(position);
}
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(Quaternion rotation) {
    if (!Finite(rotation)) return Refuse(*this, "rotation", {rotation.x, rotation.y, rotation.z});
    transform().setRotation(rotation);
}
Vector3 Rigidbody::worldCentreOfMass() const { return transform().TransformPoint(centreOfMass); }

bool Rigidbody::Accept(ForceKind kind, Vector3 vector, std::optional<Vector3> point, ForceMode mode, const char* what) {
    if (!Finite(vector) || (point && !Finite(*point))) {
        // With a finite vector only the point can have failed, so it is sure to hold a value here.
        Refuse(*this, what, Finite(vector) ? *point : vector);
        return false;
    }
    // A mass of zero or less would turn any force into an infinite velocity.
    if (DividesByMass(mode) && !(mass > 0)) {
        Log::Error(std::string("Rigidbody.") + what + ": the mass of " + gameObject().name() +
                   " is not above 0; ignored");
        return false;
    }
    // Recorded as the caller gave it: a relative vector is still in the body's own axes and
    // nothing is divided by the mass yet.
    PhysicsSystem::Current().RecordForce(*this, kind, vector, point, mode);
    return true;
}

// Expects input that Accept let through. With a mass of 2, a Force of 10 adds 5 to the
// acceleration and an Impulse of 10 adds 5 to the velocity change; calls made before the same step
// add up.
void Rigidbody::Apply(Vector3 vector, ForceMode mode, bool angular) {
    const Vector3 perMass = DividesByMass(mode) ? vector / mass : vector;
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    Vector3& into = angular ? (atOnce ? angularVelocityChange_ : angularAcceleration_)
                            : (atOnce ? velocityChange_ : acceleration_);
    into += perMass;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (Accept(ForceKind::Force, force, std::nullopt, mode, "AddForce")) Apply(force, mode, false);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    if (Accept(ForceKind::RelativeForce, force, std::nullopt, mode, "AddRelativeForce")) Apply(rotation() * force, mode, false);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Accept(ForceKind::Torque, torque, std::nullopt, mode, "AddTorque")) Apply(torque, mode, true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (Accept(ForceKind::RelativeTorque, torque, std::nullopt, mode, "AddRelativeTorque")) Apply(rotation() * torque, mode, true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!Accept(ForceKind::ForceAtPosition, force, position, mode, "AddForceAtPosition")) return;
    Apply(force, mode, false);
    // With an arm of (2, 0, 0) from the centre of mass, a force of (0, 0, 10) gives a torque of
    // (0, -20, 0); one in line with the centre gives none.
    Apply(Vector3::Cross(position - worldCentreOfMass(), force), mode, true);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Finite(position)) return Refuse(*this, "MovePosition", position);
    // Only the target is stored, so a later call before the step replaces an earlier one.
    movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!Finite(rotation)) return Refuse(*this, "MoveRotation", {rotation.x, rotation.y, rotation.z});
    moveRotation_ = rotation.Normalized();
}

Rigidbody* Rigidbody::Of(const GameObject& object) {
    // A body that is not taking part is passed over and the climb goes on, so a child's shapes
    // fall to a parent's body while its own is disabled.
    for (const GameObject* o = &object; o; o = o->parent())
        for (Rigidbody* body : o->GetAll<Rigidbody>())
            if (body->TakesPart()) return body;
    return nullptr;
}

void Rigidbody::OnEnabled() { PhysicsSystem::Current().Register(*this); }

void Rigidbody::OnDisabled() {
    if (slot_ >= 0) PhysicsSystem::Current().Unregister(*this);
}

}  // namespace engine
