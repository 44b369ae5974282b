#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/OnceWarning.h"

namespace Jov {

// A sphere climbing a helix about this object's up axis, starting again at the bottom once it has passed the
// top.
class TestSpin : public engine::Component {
public:
    static constexpr float kAxisHalfLength = 100;

    engine::Ref<engine::GameObject> spinSpehere;
    float rotationSpeed = 5;
    float speedY = 1;
    float radius = 15;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, spinSpehere, rotationSpeed, speedY, radius);

private:
    OnceWarning _warning;
};

// Spins an object through a kinematic body, about its own pivot or, with GeometricCenter, about the middle of
// what it shows (through a parent made at that middle).
class RigidbodyRotator : public engine::Component {
public:
    static constexpr const char* kCentreParentPrefix = "parent_geo_center_";
    static constexpr float kStepScale = 0.7f;

    engine::Ref<engine::Rigidbody> rb;
    // Degrees per second about each axis.
    engine::Vector3 velocity;
    bool GeometricCenter = false;
    engine::Quaternion dr;
    engine::Bounds _thebounds;
    engine::Vector3 _pos;

    void OnStarted() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE(engine::Component, rb, velocity, GeometricCenter);
};

// Turns about its local Y axis from a random start, at `speed` degrees per second.
class Rotateobject : public engine::Component {
public:
    float speed = 0;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, speed);
};

// Turns about its local X axis by `speed` degrees every physics step (a wheel, a fan).
class BasicTurner : public engine::Component {
public:
    float speed = 0;

    void OnPhysicsStep() override;

    ENGINE_COPYABLE(engine::Component, speed);
};

}  // namespace Jov
