/*
 * Turns scene props, each component working alone on its own object. TestSpin and Rotateobject
 * move by frame time, while RigidbodyRotator and BasicTurner move once per physics step.
 */
#include "presentation/SpinningProps.h"

#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "gameplay/TornadoMath.h"

namespace Jov {

using engine::Vector3;

void TestSpin::OnStarted() {
    if (!spinSpehere) return _warning.Warn(gameObject().name() + ": the spin has no sphere");
    // Starts at world height 0 whatever this object's height: from (10, 5, 20) with radius 15 the
    // sphere goes to (25, 0, 20).
    spinSpehere->transform().setPosition({transform().position().x + radius, 0, transform().position().z});
}

void TestSpin::OnFrame() {
    if (!spinSpehere) return;
    const float dt = static_cast<float>(engine::Time::frameDelta());
    const Vector3 p = transform().position();
    const Vector3 up = transform().up();
    const Vector3 a = p - up * kAxisHalfLength;
    const Vector3 b = p + up * kAxisHalfLength;
    engine::Transform& sphere = spinSpehere->transform();
    const float t = TornadoMath::CalculateProgress(a, b, sphere.position());
    const Vector3 q = a + (b - a) * t;
    const Vector3 out = sphere.position() - q;
    const float distance = out.Magnitude();
    // Pulls the sphere back to the radius: at distance 20 with radius 15 the factor is -0.25,
    // which moves it 5 inwards. On the axis itself there is no direction to push along, and the
    // division would fail.
    if (distance > 1e-5f) sphere.setPosition(sphere.position() + out * ((radius - distance) / distance));
    sphere.RotateAround(p, up, rotationSpeed * dt);
    sphere.Translate(up * (speedY * dt), engine::Space::Self);
    // t was measured before this frame's climb, so the restart comes on the frame after the sphere
    // passes the top.
    if (t > 1) sphere.setPosition(a + Vector3{radius, 0, 0});
}

void RigidbodyRotator::OnStarted() {
    if (!GeometricCenter) return;
    if (auto* renderer = gameObject().Get<engine::MeshRenderer>()) {
        _thebounds = renderer->bounds();
        _pos = _thebounds.center;
    }
    engine::GameObject* centre = engine::GameObject::Create(kCentreParentPrefix + gameObject().name());
    rb = centre->Add<engine::Rigidbody>();
    rb->kinematic = true;
    centre->transform().setPosition(_pos);
    centre->transform().setRotation(transform().rotation());
    // The centre takes the object's old parent before the object goes under it; afterwards
    // parent() would return the centre itself.
    centre->SetParent(gameObject().parent(), true);
    gameObject().SetParent(centre, true);
    transform().setLocalRotation(engine::Quaternion::identity());
}

void RigidbodyRotator::OnPhysicsStep() {
    if (!rb) return;
    // With a velocity of 90 and a step of 0.02 s this turns 90 x 0.02 x 0.7 = 1.26 degrees.
    dr = engine::Quaternion::Euler(velocity * (static_cast<float>(engine::Time::fixedStep()) * kStepScale));
    rb->MoveRotation(rb->rotation() * dr);
}

void Rotateobject::OnStarted() { transform().Rotate({0, engine::Random::Float(0, 360), 0}, engine::Space::Self); }

void Rotateobject::OnFrame() {
    transform().Rotate({0, speed * static_cast<float>(engine::Time::frameDelta()), 0}, engine::Space::Self);
}

void BasicTurner::OnPhysicsStep() { transform().Rotate({speed, 0, 0}, engine::Space::Self); }

}  // namespace Jov
