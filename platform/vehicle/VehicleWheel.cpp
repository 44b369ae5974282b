/*
 * Copies the collider's friction once at creation and rebuilds both stiffnesses from that copy on
 * each ground step, so ground factors do not pile up from step to step. The ground material is
 * looked up in the settings of the controller above the wheel. The torque step reaches the same
 * controller for its sound, so a loose wheel still turns, but silently.
 */
#include "platform/vehicle/VehicleWheel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace platform::vehicle {

VehicleController* VehicleWheel::carController() const { return gameObject().FindAbove<VehicleController>(); }

void VehicleWheel::OnCreated() {
    if (!wheelCollider) wheelCollider = Get<engine::WheelCollider>();
    if (!wheelCollider) return;
    startForwardFrictionCurve = wheelCollider->forwardFriction;
    startSidewaysFrictionCurve = wheelCollider->sidewaysFriction;
    startForceAppPointDistance = wheelCollider->forceAppPointDistance;
}

void VehicleWheel::OnFrame() {
    if (!wheelCollider || !wheelModel) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheelCollider->GetWorldPose(position, rotation);
    wheelModel->SetPositionAndRotation(position, rotation * engine::Quaternion::Euler(0, 0, camber));
}

void VehicleWheel::GroundStep() {
    if (!wheelCollider) return;
    GroundFrictionStep step;
    step.forwardStiffness = startForwardFrictionCurve.stiffness;
    BeforeGroundFriction(step);

    const VehicleController* car = carController();
    const GroundMaterial* ground = nullptr;
    if (car && car->settings && wheelCollider->isGrounded())
        ground = car->settings->Find(wheelCollider->groundHit().material.get());
    // The hook's step carries only a forward stiffness, so sideways starts from the copied curve.
    float sideways = startSidewaysFrictionCurve.stiffness;
    float forward = step.forwardStiffness;
    if (ground) {
        forward *= ground->forwardStiffness;
        sideways *= ground->sidewaysStiffness;
        // Factors multiply: start 1, ground 0.8 and drift 0.5 give 0.4. `ground` is found only
        // through `car`, so `car` is not null here.
        if (step.groundDrift && car->driftingNow) sideways *= ground->driftSidewaysStiffness;
        if (step.groundSkidClip) skidClip = ground->skidClip;
    }
    wheelCollider->forwardFriction.stiffness = forward;
    wheelCollider->sidewaysFriction.stiffness = sideways;
}

void VehicleWheel::ApplyMotorTorque(float torque) {
    if (wheelCollider) wheelCollider->motorTorque = torque;
    if (VehicleController* car = carController()) car->ApplyEngineSound(torque);
}

}  // namespace platform::vehicle
