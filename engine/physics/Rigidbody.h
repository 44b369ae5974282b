#pragma once

#include <cstdint>
#include <optional>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons for one physics step: divided by the mass
    Acceleration,    // metres per second squared for one physics step, whatever the mass
    Impulse,         // newton seconds, at once: divided by the mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a body may not move or turn along (world axes), as bits.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

// Which call asked for a force (the test log tells them apart).
enum class ForceKind { Force, RelativeForce, Torque, RelativeTorque, ForceAtPosition };

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetection { Discrete, Continuous };

// Makes its object move under forces and gravity in the physics step; the colliders on the object and below it
// move with it. A kinematic body is moved only by code (MovePosition, MoveRotation or its transform) and still
// reports what it touches. It takes part while it is enabled and its object is active; the colliders it carries
// count as static while it does not.
//
// Forces asked for between two physics steps are applied in the next one. A force, torque or velocity that is not
// a finite number (or one that would become so by a mass of zero or less) is refused with a log line and changes
// nothing. Turning uses the mass as the inertia about every axis.
class Rigidbody : public Component {
public:
    bool kinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    Vector3 centreOfMass;  // in the object's own space
    int constraints = kFreezeNone;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;  // recorded only
    CollisionDetection collisionDetection = CollisionDetection::Discrete;  // recorded only

    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 velocity);
    // Degrees are not used here: radians per second about each world axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vector3 angularVelocity);

    // The object's world pose.
    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 worldCentreOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // In the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Moves or turns the body to there in the next physics step (a kinematic body takes the velocity that
    // move implies, so what it touches hears how fast it came).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void OnEnabled() override;
    void OnDisabled() override;

    // Taking part in the physics of its run (enabled, on an active object).
    bool TakesPart() const { return slot_ >= 0; }
    // The nearest body taking part on the object or its ancestors (what its shapes and wheels move with), or none.
    static Rigidbody* Of(const GameObject& object);

private:
    friend class PhysicsSystem;
    bool Accept(ForceKind kind, Vector3 vector, std::optional<Vector3> point, ForceMode mode, const char* what);
    void Apply(Vector3 vector, ForceMode mode, bool angular);

    Vector3 velocity_;
    Vector3 angularVelocity_;
    // Gathered until the next physics step: accelerations act for one step, changes of velocity at once.
    Vector3 acceleration_;
    Vector3 velocityChange_;
    Vector3 angularAcceleration_;
    Vector3 angularVelocityChange_;
    Vector3 stepVelocity_;  // after this step's integration, before touches took any of it away
    std::optional<Vector3> movePosition_;
    bool kinematicMoved_ = false;
    std::optional<Quaternion> moveRotation_;
    std::int32_t slot_ = -1;

public:
    // Settings and motion; forces and moves not yet applied belong to the original's step.
    ENGINE_COPYABLE(Component, kinematic, useGravity, mass, drag, angularDrag, centreOfMass, constraints, interpolation,
                    collisionDetection, velocity_, angularVelocity_);
};

}  // namespace engine
