/*
 * Steers a rigidbody after the truck with torques and forward force instead of setting its
 * position. Each frame retries the truck binding until it succeeds, then turns the nose and
 * pushes; the physics step only corrects the tilt and relies on the frame step having bound the
 * truck.
 */
#include "gameplay/Ufo.h"

#include <algorithm>

#include "core/managers/GameManager.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "truck/VehicleController.h"

namespace Jov {

using engine::Vector3;

ENGINE_COPYABLE_DEFINE(Ufo, engine::Component, followTarget, moveSpeed, policeSpeed, maxSpeed, distanceFromCar, rb,
                       rbCar, truckController, followPosition);

void Ufo::OnStarted() {
    if (!rb) rb = gameObject().Get<engine::Rigidbody>();
    BindTruck();
}

bool Ufo::BindTruck() {
    if (truckController) return true;
    if (!GameManager::Instance || !GameManager::Instance->rccController) return false;
    truckController = GameManager::Instance->rccController;
    followTarget = &truckController->gameObject();
    rbCar = truckController->gameObject().Get<engine::Rigidbody>();
    return true;
}

void Ufo::OnFrame() {
    if (!rb || !BindTruck()) return;
    const Vector3 truck = truckController->transform().position();
    distanceFromCar = Vector3::Distance(transform().position(), truck);
    followPosition = truck + Vector3{0, kHoverHeight, 0};
    const Vector3 towards = (followPosition - transform().position()).Normalized();
    // The cross product gives the turning axis and shrinks to zero as the nose lines up with the
    // target, so the torque fades out.
    rb->AddTorque(Vector3::Cross(transform().forward(), towards) * kTurnTorque);
    // Distance is added after the clamp, so maxSpeed does not limit catching up: speed 60,
    // maxSpeed 120, distance 50 and policeSpeed 0.5 give (100 + 50) * 0.5 = 75.
    moveSpeed = (std::clamp(truckController->speed + kSpeedLead, 0.0f, maxSpeed) + distanceFromCar) * policeSpeed;
    rb->AddForce(transform().forward() * moveSpeed);
}

void Ufo::OnPhysicsStep() {
    if (!rb || !truckController) return;
    const engine::Quaternion upright = engine::Quaternion::FromToRotation(transform().up(), Vector3::up());
    float degrees = 0;
    Vector3 axis;
    upright.ToAngleAxis(degrees, axis);
    // Takes the shorter way round: 350 degrees becomes -10.
    if (degrees > 180) degrees -= 360;
    // Next to no tilt leaves no meaningful axis to turn about.
    if (std::abs(degrees) < 1e-4f) return;
    rb->AddTorque(axis * (degrees * engine::Mathf::Deg2Rad * kRightingTorque));
}

}  // namespace Jov
