/*
 * Drives a chaser by forces on its rigid body, split over two callbacks. OnFrame binds to the
 * truck, measures the distance to the follow target, applies the turning torque and the drive
 * force, and removes the object when the chase is lost or over. OnPhysicsStep caps the climb and
 * the speed near the target, then rights the body and presses it down. `canMove`, set by TryBind
 * and cleared by DestroyExplosion, decides whether they drive the body or hold its velocity at
 * zero.
 */
#include "gameplay/PoliceChaseAI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/managers/GameManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace {

using engine::Vector3;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.f;

}  // namespace

void PoliceChaseAI::OnStarted() {
    rb = gameObject().Get<engine::Rigidbody>();
    // This may find no truck yet; the result is ignored because OnFrame tries again.
    TryBind();
}

bool PoliceChaseAI::TryBind() {
    // Binding once also matters after DestroyExplosion: binding again would set `canMove` back to
    // true on a wreck.
    if (_bound) return true;
    VehicleController* truck = GameManager::Instance ? GameManager::Instance->rccController.get() : nullptr;
    if (!truck) return false;
    if (UIManagerGamePlay::Instance) followTarget = UIManagerGamePlay::Instance->followTargetPolice;
    truckController = truck;
    rbCar = truck->rigid;
    canMove = true;
    _bound = true;
    return true;
}

void PoliceChaseAI::OnFrame() {
    if (!TryBind()) return;
    if (!canMove) {
        if (rb) rb->setVelocity(Vector3::zero());
        return;
    }
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui) return;
    if (ui->policeChase && followTarget && rb) {
        const Vector3 target = followTarget->transform().position();
        distanceFromCar = Vector3::Distance(transform().position(), target);
        if (distanceFromCar > kGiveUpDistance) {
            ui->PoliceChaserDroppedOut();
            engine::World::Destroy(&gameObject());
            return;
        }
        // Only the point steered for is raised; `distanceFromCar` is measured to the target
        // itself.
        followPosition = target + (helicopter ? Vector3{0, kHelicopterHeight, 0} : Vector3::zero());
        const Vector3 forward = transform().forward();
        const Vector3 towards = (followPosition - transform().position()).Normalized();
        // The cross product of two unit vectors grows with the sine of the angle between them, so
        // the torque fades to zero as the nose comes into line and is 10000 at a right angle.
        rb->AddTorque(Vector3::Cross(forward, towards) * kTurnTorque);
        const float truckSpeed = truckController ? truckController->speed : 0;
        // The clamp limits the truck's part only, and distance is added after it. With the
        // defaults, a truck at 80 and a gap of 30 give min(120, 100) + 30 = 130.
        moveSpeed = (std::clamp(truckSpeed + kSpeedAhead, 0.f, maxSpeed) + distanceFromCar) * policeSpeed;
        rb->AddForce(forward * moveSpeed);
    }
    if (ui->policeCanDestroy) engine::World::Destroy(&gameObject());
}

void PoliceChaseAI::OnPhysicsStep() {
    if (!_bound || !rb) return;
    if (!canMove) {
        rb->setVelocity(Vector3::zero());
        return;
    }
    Vector3 velocity = rb->velocity();
    // Only upward speed is cut; falling is left alone.
    if (velocity.y > kMaxRise) {
        velocity.y = kMaxRise;
        rb->setVelocity(velocity);
    }
    if (followTarget && Vector3::Distance(transform().position(), followTarget->transform().position()) < kNearDistance) {
        if (UIManagerGamePlay::Instance) followTarget = UIManagerGamePlay::Instance->followTargetPolice;
        const float truckSpeed = rbCar ? rbCar->velocity().Magnitude() : 0;
        // With the truck at 10 the limit is 12.8, so a chaser at 15 is cut to 12.8 in the same
        // direction. At a truck speed of 1 or less no limit applies, so a standing truck does not
        // stop the chaser dead.
        const float limit = kTruckSpeedShare * truckSpeed;
        if (rb->velocity().Magnitude() > limit && truckSpeed > 1)
            rb->setVelocity(Vector3::ClampMagnitude(rb->velocity(), limit));
    }
    float degrees = 0;
    Vector3 axis;
    engine::Quaternion::FromToRotation(transform().up(), Vector3::up()).ToAngleAxis(degrees, axis);
    // Takes the shorter way round: 350 degrees becomes -10, a torque of about -349 along the axis.
    if (degrees > 180) degrees -= 360;
    if (std::isfinite(axis.x) && degrees != 0) rb->AddTorque(axis * (degrees * kDegreesToRadians * kRightingTorque));
    const Vector3 at = transform().position();
    for (const Vector3 corner : {Vector3{-2, -3.5f, -1}, Vector3{2, -3.5f, -1}, Vector3{-2, -3.5f, 1}, Vector3{2, -3.5f, 1}})
        rb->AddForceAtPosition(Vector3::down() * kPressImpulse, at + corner, engine::ForceMode::Impulse);
}

void PoliceChaseAI::DestroyExplosion() {
    canMove = false;
    const float a = static_cast<float>(engine::Random::Int(5, 10));
    const float b = static_cast<float>(engine::Random::Int(5, 10));
    const float c = static_cast<float>(engine::Random::Int(5, 10));
    if (auto explosion = engine::BuiltIn::Load(kExplosionTemplate))
        engine::BuiltIn::Instantiate(explosion, transform().position(), transform().rotation());
    if (rb) {
        rb->mass = kWreckMass;
        rb->AddTorque(Vector3{a, b, c} * kWreckTorque);
        rb->AddForce((Vector3{0.1f * a, 0.1f * b, 0.1f * c} + Vector3::up()) * kWreckImpulse, engine::ForceMode::Impulse);
    }
    engine::Transform* self = &transform();
    // The lambda holds a raw pointer, so the call is linked to the game object whose transform it
    // moves.
    engine::Tween::DelayedCall(static_cast<float>(kWreckClearSeconds), [self] { self->setPosition(kWreckPlace); }, true)
        .SetLink(&gameObject());
}

}  // namespace Jov
