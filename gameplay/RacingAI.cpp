/*
 * Drives an opponent car in the physics step and moves it along its course in the trigger
 * callbacks. OnPhysicsStep turns `followTarget` and `checkPointSpeed` into torque and force, while
 * OnTriggerEnter updates both at a checkpoint or ends the race by setting `raceFinished`. After
 * that the steering, the drive and the clock stop, but the righting torque and the downward pushes
 * go on. The static helpers compute from their arguments alone.
 */
#include "gameplay/RacingAI.h"

#include <algorithm>
#include <cmath>

#include "core/managers/GameManager.h"
#include "engine/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Renderer.h"
#include "gameplay/RacingCheckPoint.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/MapOpenKeeper.h"

namespace Jov {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.f;

}  // namespace

// The offsets mirror each other in x and z, so four equal downward pushes have no net turning
// effect about `position`.
std::vector<engine::Vector3> RacingAI::HoldDownPoints(engine::Vector3 position) {
    return {position + engine::Vector3{2, -3.5f, 1}, position + engine::Vector3{-2, -3.5f, 1},
            position + engine::Vector3{2, -3.5f, -1}, position + engine::Vector3{-2, -3.5f, -1}};
}

// At a speed of 50 and a factor of 1 the full force is 50 * 180 = 9000: nothing before 0.25 s,
// about 6429 at 1 s, and all of it from exactly 2 s on.
float RacingAI::DriveForce(float carSpeed, float checkPointSpeed, float secondsRacing) {
    if (secondsRacing < kNoDriveSeconds) return 0;
    const float force = carSpeed * kDriveFactor * checkPointSpeed;
    return secondsRacing < kSoftDriveSeconds ? force / kSoftDriveDivisor : force;
}

engine::Vector3 RacingAI::RightingTorque(engine::Quaternion rotation) {
    const engine::Quaternion toUpright =
        engine::Quaternion::FromToRotation(rotation * engine::Vector3::up(), engine::Vector3::up());
    float degrees = 0;
    engine::Vector3 axis;
    toUpright.ToAngleAxis(degrees, axis);
    // Keeps the turn on the shorter side: 350 degrees becomes -10, which gives about -1745 along
    // the axis.
    if (degrees > 180) degrees -= 360;
    return axis * (degrees * kDegreesToRadians * kRightingTorque);
}

void RacingAI::OnStarted() {
    rb = gameObject().Get<engine::Rigidbody>();
    // Without a material of its own the car dims its brake-light mesh's: the renderer's own copy, so one car's
    // braking never lights another's.
    if (!brakeLightMaterial && brakeLightMesh)
        if (auto* lights = brakeLightMesh->Get<engine::Renderer>()) brakeLightMaterial = lights->OwnMaterial();
    // The result can be ignored, as OnPhysicsStep tries again until there is a truck.
    BindToTruck();
    FollowCheckpoint(0);
    // The first leg runs at factor 1 whatever the first checkpoint carries; OnTriggerEnter reads
    // the factors from then on.
    checkPointSpeed = 1;
    finishTime = 0;
    raceFinished = false;
}

bool RacingAI::BindToTruck() {
    if (truckController) return true;
    VehicleController* truck = GameManager::Instance ? GameManager::Instance->rccController.get() : nullptr;
    if (!truck) return false;
    truckController = truck;
    rbCar = truck->rigid;
    return true;
}

// The index is kept even when it is negative, past the end or on an empty entry; the target is
// then null, and the car pushes on without steering.
void RacingAI::FollowCheckpoint(int index) {
    currentCheckPointNoToFollow = index;
    const bool there = index >= 0 && static_cast<std::size_t>(index) < followCheckpoints.size() &&
                       followCheckpoints[static_cast<std::size_t>(index)];
    followTarget = there ? &followCheckpoints[static_cast<std::size_t>(index)]->transform() : nullptr;
}

void RacingAI::SetBrakeLights(bool on) {
    if (brakeLightMaterial) brakeLightMaterial->SetFloat(kBrakeIntensityProperty, on ? kBrakeIntensity : kDriveIntensity);
    if (brakeLightMesh) brakeLightMesh->SetActive(on);
}

void RacingAI::OnPhysicsStep() {
    if (!BindToTruck() || !rb) return;
    engine::Rigidbody& body = *rb;
    engine::Vector3 velocity = body.velocity();
    if (velocity.y > kMaxClimbSpeed) {
        velocity.y = kMaxClimbSpeed;
        body.setVelocity(velocity);
    }
    const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    const bool started = ui && ui->raceStarted;
    // Arriving at the finish sets the factor to 0, so the lights also stay on after the race.
    SetBrakeLights(!started || checkPointSpeed < 1);
    // Reset first so that it reads 0 in a step without drive.
    moveSpeed = 0;
    if (started && !raceFinished) {
        // This clock is both the reported race time and the input to DriveForce's soft start, so
        // it must not run before the race does.
        finishTime += static_cast<float>(engine::Time::fixedStep());
        const engine::Vector3 forward = transform().forward();
        if (followTarget) {
            const engine::Vector3 towards = (followTarget->position() - body.position()).Normalized();
            // The torque depends on the angle to the checkpoint, not on its distance, and vanishes
            // when the car points at it.
            body.AddTorque(engine::Vector3::Cross(forward, towards) * kSteerTorque);
        }
        moveSpeed = DriveForce(carSpeed, checkPointSpeed, finishTime);
        body.AddForce(forward * moveSpeed);
    }
    body.AddTorque(RightingTorque(body.rotation()));
    for (const engine::Vector3& point : HoldDownPoints(body.position()))
        body.AddForceAtPosition(engine::Vector3{0, -kHoldDownImpulse, 0}, point, engine::ForceMode::Impulse);
}

void RacingAI::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag() == MapOpenKeeper::kTag) {
        if (auto* opener = object.Get<MapOpenKeeper>()) opener->OpenMapSprintRace();
        return;
    }
    // Once the car has finished, further checkpoints neither advance it nor report a second
    // arrival.
    if (object.tag() != RacingCheckPoint::kTag || raceFinished) return;
    const auto* checkpoint = object.Get<RacingCheckPoint>();
    // The index starts at 0 and is capped at the last entry, so a course needs at least 12 entries
    // for it to reach 11 and the finish to count.
    if (checkpoint && checkpoint->finishCheckpoint && currentCheckPointNoToFollow > kCheckpointsBeforeFinish) {
        checkPointSpeed = 0;
        raceFinished = true;
        if (UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get())
            ui->RacerArrivedAtFinish(carPlayerName, finishTime, currentCheckPointNoToFollow);
        return;
    }
    // An empty course gives 0 instead of -1, and FollowCheckpoint then finds no target. With 12
    // entries the index stops at 11.
    const int last = std::max(0, static_cast<int>(followCheckpoints.size()) - 1);
    FollowCheckpoint(std::min(currentCheckPointNoToFollow + 1, last));
    // The pace comes from the checkpoint now ahead, not the one just touched; without one it falls
    // back to 1.
    const auto* next = followTarget ? followTarget->gameObject().Get<RacingCheckPoint>() : nullptr;
    checkPointSpeed = next ? next->checkPointSpeed : 1;
}

void RacingAI::OnTriggerExit(engine::Collider& other) {
    // Only leaving a map-opening area hides the loading display; checkpoint exits are ignored.
    if (other.gameObject().tag() != MapOpenKeeper::kTag) return;
    if (UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get())
        if (ui->mapLoadingParent) ui->mapLoadingParent->SetActive(false);
}

}  // namespace Jov
