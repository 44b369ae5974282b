/*
 * Moves a wheeled body by computing its velocity and yaw itself once per physics step.
 * OnPhysicsStep cleans the inputs, steers, averages the grounded main wheels into a StepFrame, and
 * passes that frame on: Drive changes its forward speed, and Move brakes, damps the slide and
 * writes the result to the body. Engine speed then follows from the road speed, and the gear
 * choice from the engine speed. The speed used within a step is the one measured at the end of the
 * step before. A shift runs as a routine beside the steps, and changingGear links the two by
 * cutting the drive until the shift is done.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "platform/vehicle/ChaseCamera.h"

namespace platform::vehicle {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kRpmRate = 2000;  // engine speed change per second while it is not tied to the wheels
// The stock tune the model's constants were set for: a vehicle with these values pulls, brakes and holds its
// line by the constants alone, and each value above or below them scales its own part of the step.
constexpr float kStockTraction = 0.1f;
constexpr float kStockSteerHelper = 0.1f;
constexpr float kStockBrakeTorque = 2000;
// A helper of 0.3 gives 1 + (0.3 - 0.1) * 0.5 = 1.1, a tenth more pull than stock.
constexpr float kTractionGain = 0.5f;  // pull added per unit of traction helper above the stock tune

// Turns NaN and infinity into 0, so that one bad value cannot persist in fields that feed the next
// step, such as _steerInput and engineRPM.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

engine::WheelCollider* ColliderOf(const VehicleWheel* wheel) { return wheel ? wheel->wheelCollider.get() : nullptr; }

}  // namespace

// What one kit step works with. T and B are the pedals as the current direction reads them: in reverse the
// brake pedal drives and the gas pedal brakes.
struct VehicleController::StepFrame {
    float dt = 0;
    float throttle = 0;
    float brake = 0;
    float steerAngle = 0;
    Vector3 up, forward, right;  // the ground plane's normal and the body's axes on it
    // In m/s along forward, negative when rolling back. Drive and Move change it here, and the
    // body takes it on only when Move writes the velocity.
    float forwardSpeed = 0;
    float sideSpeed = 0;
    float upSpeed = 0;
    int grounded = 0;  // main wheels on the ground
    bool frontGrounded = false;
    float meanCompression = 0;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
};

// AIController is read here once, so it has to be set before creation for the engine to start by
// itself.
void VehicleController::OnCreated() {
    if (!rigid) rigid = Get<engine::Rigidbody>();
    if (AIController) StartEngine();
}

void VehicleController::OnStarted() {
    const std::pair<engine::Ref<engine::Transform>*, engine::Ref<VehicleWheel>*> pairs[] = {
        {&FrontLeftWheelTransform, &FrontLeftWheelCollider},
        {&FrontRightWheelTransform, &FrontRightWheelCollider},
        {&RearLeftWheelTransform, &RearLeftWheelCollider},
        {&RearRightWheelTransform, &RearRightWheelCollider}};
    for (const auto& [model, wheel] : pairs)
        if (*wheel && !(*wheel)->wheelModel) (*wheel)->wheelModel = *model;
    // The two lists are paired by index, so an empty entry must keep its place; the pairing ends
    // with the shorter list.
    for (std::size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i)
        if (ExtraRearWheelsCollider[i] && !ExtraRearWheelsCollider[i]->wheelModel)
            ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
}

// A shift that never reached its end would leave the flag set, and with it the drive and the gear
// choice blocked.
void VehicleController::OnEnabled() { changingGear = false; }

void VehicleController::OnDisabled() {
    if (canControl) DetachChaseCamera();
}

// A camera on the vehicle's own object is skipped, because unparenting it would move the vehicle
// itself.
void VehicleController::DetachChaseCamera() {
    // Inactive ones too: when the whole vehicle is deactivated, it already reads as inactive here.
    for (ChaseCamera* camera : gameObject().FindAllBelow<ChaseCamera>(true))
        if (&camera->gameObject() != &gameObject()) camera->gameObject().SetParent(nullptr);
}

// Fuel is refilled because KillEngine empties it and Drive multiplies the pull by it: a running
// engine with no fuel would not move the vehicle.
void VehicleController::StartEngine() {
    engineRunning = true;
    fuelInput = 1;
}

void VehicleController::StopEngine() { engineRunning = false; }

void VehicleController::KillEngine() {
    engineRunning = false;
    fuelInput = 0;
}

void VehicleController::DamageInit() { damage = 0; }

// The waiting shift is stopped first; otherwise it would still set its own gear and clear
// changingGear while the new one waits.
engine::RoutineHandle VehicleController::ChangingGear(int gear) {
    if (gearRoutine_) StopRoutine(gearRoutine_);
    changingGear = true;
    gearRoutine_ = StartRoutine(ShiftAfterDelay(gear));
    return gearRoutine_;
}

engine::Routine VehicleController::ShiftAfterDelay(int gear) {
    co_await engine::Wait::GameSeconds(gearShiftingDelay);
    if (gear == -1) {
        currentGear = 0;
        direction = -1;
    } else {
        // With 6 gears a request for 9 ends in gear 5. The inner max keeps the upper bound at 0 or
        // more when totalGears is 0, as std::clamp needs bounds in order.
        currentGear = std::clamp(gear, 0, std::max(0, totalGears - 1));
        direction = 1;
    }
    // The hook gets the gear as requested, not the clamped one in currentGear.
    ChangingGearEnded(gear);
    changingGear = false;
}

std::vector<VehicleWheel*> VehicleController::AllWheels() const {
    std::vector<VehicleWheel*> wheels;
    for (VehicleWheel* wheel : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                                RearLeftWheelCollider.get(), RearRightWheelCollider.get()})
        if (wheel) wheels.push_back(wheel);
    for (const auto& extra : ExtraRearWheelsCollider)
        if (extra) wheels.push_back(extra.get());
    return wheels;
}

std::vector<VehicleWheel*> VehicleController::DrivenWheels() const {
    std::vector<VehicleWheel*> wheels;
    for (VehicleWheel* wheel : {RearLeftWheelCollider.get(), RearRightWheelCollider.get()})
        if (wheel) wheels.push_back(wheel);
    for (const auto& extra : ExtraRearWheelsCollider)
        if (extra) wheels.push_back(extra.get());
    return wheels;
}

// ---- the kit step ----

void VehicleController::OnPhysicsStep() {
    if (!rigid) rigid = Get<engine::Rigidbody>();
    if (!rigid) return;
    StepFrame step;
    step.dt = static_cast<float>(engine::Time::frameDelta());

    HoldAndClampInputs();
    step.throttle = direction == -1 ? brakeInput : gasInput;
    step.brake = direction == -1 ? gasInput : brakeInput;

    SmoothSteering();
    // Clamped again after the hook, since an override of SmoothSteering may leave any value here.
    _steerInput = Mathf::Clamp(Finite(_steerInput), -1.0f, 1.0f);
    // The lock narrows with speed: 40 degrees at rest, 25 at 50 km/h, 10 from 100 km/h on.
    step.steerAngle = _steerInput * Mathf::Lerp(40, 10, Mathf::Clamp01(speed / 100));
    SteerFrontWheels(step.steerAngle);
    for (VehicleWheel* wheel : AllWheels()) wheel->GroundStep();

    // Where the main wheels stand.
    const engine::Transform& body = rigid->transform();
    // Extra rear wheels are left out of these sums, so a vehicle touching the ground with those
    // alone counts as airborne.
    Vector3 normalSum;
    float compressionSum = 0, forwardSum = 0, stiffnessSum = 0;
    for (VehicleWheel* wheel : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                                RearLeftWheelCollider.get(), RearRightWheelCollider.get()}) {
        engine::WheelCollider* collider = ColliderOf(wheel);
        if (!collider || !collider->isGrounded()) continue;
        ++step.grounded;
        if (wheel == FrontLeftWheelCollider.get() || wheel == FrontRightWheelCollider.get()) step.frontGrounded = true;
        normalSum += collider->groundHit().normal;
        compressionSum += collider->compression();
        forwardSum += collider->forwardFriction.stiffness;
        stiffnessSum += collider->sidewaysFriction.stiffness;
    }
    // In the air, or if the normals cancel out, the body's own up stands in, so the axes below
    // stay defined.
    step.up = step.grounded > 0 && normalSum.Magnitude() > 0 ? normalSum.Normalized() : body.up();
    step.forward = Vector3::ProjectOnPlane(body.forward(), step.up).Normalized();
    // The operand order makes right point to +x for up +y and forward +z, so a positive sideSpeed
    // is a slide to the right.
    step.right = Vector3::Cross(step.up, step.forward);
    // Averages cover the grounded wheels alone. With none, the division is skipped and the frame
    // keeps its defaults.
    if (step.grounded > 0) {
        step.meanCompression = compressionSum / static_cast<float>(step.grounded);
        step.forwardStiffness = forwardSum / static_cast<float>(step.grounded);
        step.sidewaysStiffness = stiffnessSum / static_cast<float>(step.grounded);
    }
    const Vector3 velocity = rigid->velocity();
    step.forwardSpeed = Vector3::Dot(velocity, step.forward);
    step.sideSpeed = Vector3::Dot(velocity, step.right);
    step.upSpeed = Vector3::Dot(velocity, step.up);

    // Runs for a kinematic body too: it adds no speed then, but nitro still refills and the wheels
    // still get their torques.
    Drive(step);
    if (rigid->kinematic)
        driftingNow = false;  // whoever holds the body moves it: the kit neither drives nor steers it
    else
        Move(step);
    UpdateEngineSpeed(step);
    // Must follow UpdateEngineSpeed, as the automatic shifts compare this step's engineRPM.
    ChooseGear();

    const float metres = rigid->velocity().Magnitude();
    speed = metres * kKmhPerMs;
    // Each step takes over a tenth of the difference: a steady 5 m/s2 starting from 0 reads 0.5,
    // then 0.95. A step of zero length is skipped to avoid dividing by it.
    if (step.dt > 0) acceleration = Mathf::Lerp(acceleration, (metres - lastSpeed_) / step.dt, 0.1f);
    lastSpeed_ = metres;
    EngineStepEnded();

    // The request is cleared before the hook runs, so a Repaired that sets repairNow again gets
    // another repair in the next step.
    if (repairNow) {
        damage = 0;
        repairNow = false;
        Repaired();
    }
}

void VehicleController::HoldAndClampInputs() {
    // Steering and fuel are not part of the hold and keep what was written to them.
    if (!canControl && !AIController) {
        gasInput = 0;
        brakeInput = 0;
        handbrakeInput = 1;
    }
    gasInput = Mathf::Clamp01(Finite(gasInput));
    brakeInput = Mathf::Clamp01(Finite(brakeInput));
    handbrakeInput = Mathf::Clamp01(Finite(handbrakeInput));
    fuelInput = Mathf::Clamp01(Finite(fuelInput));
    steerInput = Mathf::Clamp(Finite(steerInput), -1.0f, 1.0f);
    // Not limited to a range, because values above 1 are the request for nitro.
    boostInput = Finite(boostInput);
}

// From centre to full lock takes a third of a second, from lock to lock two thirds.
void VehicleController::SmoothSteering() {
    _steerInput = Mathf::MoveTowards(_steerInput, steerInput, 3 * static_cast<float>(engine::Time::frameDelta()));
}

void VehicleController::SteerFrontWheels(float angle) {
    for (VehicleWheel* wheel : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()})
        if (engine::WheelCollider* collider = ColliderOf(wheel)) collider->steerAngle = angle;
}

void VehicleController::Drive(StepFrame& step) {
    const bool drive = engineRunning && !changingGear && step.grounded > 0 && !rigid->kinematic;
    // Boosting burns 25 units per second and everything else refills 5, so a full 100 lasts 4
    // seconds and takes 20 to come back, even with the engine off.
    const bool boosting = drive && useNOS && boostInput > 1 && NoS > 0 && step.throttle > 0.1f;
    if (boosting)
        NoS = std::max(0.0f, NoS - 25 * step.dt);
    else if (NoS < maxNoS)
        NoS = std::min(maxNoS, NoS + 5 * step.dt);

    if (drive) {
        const float limit = direction == -1 ? maxReverseSpeed : maxspeed;
        // The pull fades in a straight line toward the limit: at 60 of 120 km/h half is left. A
        // limit of 0 or less gives no pull.
        const float headroom = limit > 0 ? std::max(0.0f, 1 - speed / limit) : 0.0f;
        // The tyres put the pull on the road as their forward grip and the traction helper let them.
        const float traction =
            std::max(0.0f, step.forwardStiffness * (1 + (tractionHelperStrength - kStockTraction) * kTractionGain));
        // With stock values and full pedal this is 2000 * 0.002 = 4 m/s2 from standstill and 2 at
        // half the top speed.
        const float gain = Finite(engineTorque * 0.002f * step.throttle * fuelInput * headroom *
                                  (boosting ? 1.5f : 1.0f) * traction);
        // One step never carries the truck past its limit, however strong the engine.
        const float cap = std::max(0.0f, limit / kKmhPerMs);
        const float next = step.forwardSpeed + gain * step.dt * static_cast<float>(direction);
        // The cap holds back only speed the engine adds. With a cap of 33.3 m/s, a step from 33 to
        // 34 ends at 33.3, while a body already rolling at 35 keeps its 35. Reverse mirrors this
        // with negative speeds.
        step.forwardSpeed = direction == -1 ? std::max(next, std::min(step.forwardSpeed, -cap))
                                            : std::min(next, std::max(step.forwardSpeed, cap));
    }

    const std::vector<VehicleWheel*> driven = DrivenWheels();
    // The torque is shared out, so extra rear wheels do not raise the sum: 2000 gives 1000 each on
    // two wheels, 500 each on four.
    const float torque = drive && !driven.empty() ? Finite(engineTorque * step.throttle * static_cast<float>(direction) /
                                                           static_cast<float>(driven.size()))
                                                  : 0.0f;
    for (VehicleWheel* wheel : driven) wheel->ApplyMotorTorque(torque);
    for (VehicleWheel* wheel : AllWheels())
        if (engine::WheelCollider* collider = ColliderOf(wheel)) collider->brakeTorque = brakeTorque * step.brake;
}

void VehicleController::Move(StepFrame& step) {
    if (step.grounded == 0) {
        driftingNow = false;
        return;  // it falls as the body's gravity takes it
    }
    const float dt = step.dt;
    // The brakes stop as hard as their torque and the tyres' forward grip allow.
    const float brakes = std::max(0.0f, brakeTorque / kStockBrakeTorque * step.forwardStiffness);
    // In m/s2: the full brake gives 8 at stock values, the handbrake 6 whatever the torque or
    // grip, and a released pedal 0.3 of rolling drag.
    const float braking =
        8 * step.brake * brakes + 6 * handbrakeInput + (step.throttle < 0.05f ? 0.3f : 0.0f);
    // Moving toward 0 stops there, so braking cannot push the vehicle the other way.
    step.forwardSpeed = Mathf::MoveTowards(step.forwardSpeed, 0, braking * dt);

    // Judged before the slide is damped below, which would otherwise hide part of it.
    driftingNow = std::abs(step.sideSpeed) > 1.5f && speed > 10;
    const float handbrakeGrip = handbrakeInput > 0.5f ? 0.25f : 1.0f;
    // The steer helper lays the slide back onto the heading: a stronger one loses less speed in a curve.
    const float helper = std::max(0.0f, 1 + (steerHelperLinearVelStrength - kStockSteerHelper));
    // At dt 0.02 with stock values the slide keeps 1 - 0.16 = 0.84 of its speed per step, with the
    // handbrake pulled 0.96. The outer max stops a long step or high grip from flipping its
    // direction.
    step.sideSpeed *= std::max(0.0f, 1 - 8 * step.sidewaysStiffness * handbrakeGrip * helper * dt);

    if (step.frontGrounded) {
        // Yaw rate of a car rolling along its steered arc: 10 m/s at 10 degrees over a 3.2 m
        // wheelbase gives about 0.55 rad/s. It is 0 at standstill and changes sign in reverse.
        float yaw = step.forwardSpeed * std::tan(step.steerAngle * Mathf::Deg2Rad) / WheelBase();
        if (ESP) {
            // No sharper than the sideways grip can carry at this speed.
            const float most = step.sidewaysStiffness * 9.81f / std::max(std::abs(step.forwardSpeed), 0.1f);
            // At 20 m/s and stiffness 1 the bound is 9.81 / 20, about 0.49 rad/s; the floor of 0.1
            // m/s above keeps it finite at standstill.
            yaw = Mathf::Clamp(yaw, -most, most);
        }
        Vector3 spin = rigid->angularVelocity();
        // Only the y spin is replaced; x and z keep what the physics gave them.
        spin.y = Finite(yaw);
        rigid->setAngularVelocity(spin);
    }

    // Speed away from the ground is kept and speed into it dropped: 1 m/s up stays, 2 m/s down
    // becomes 0.
    rigid->setVelocity(step.forward * step.forwardSpeed + step.right * step.sideSpeed +
                       step.up * std::max(0.0f, step.upSpeed));
    // With the downward speed gone, this lift is what brings a sunken body back up, by the whole
    // mean compression at once.
    if (step.meanCompression > 0) rigid->setPosition(rigid->position() + step.up * step.meanCompression);
    // The ground carries the body: gravity must not pull it into the wheels while they stand.
    if (rigid->useGravity && !rigid->kinematic)
        rigid->AddForce(engine::Physics::gravity() * -1.0f, engine::ForceMode::Acceleration);
}

void VehicleController::UpdateEngineSpeed(const StepFrame& step) {
    const float range = maxEngineRPM - minEngineRPM;
    const float rate = kRpmRate * step.dt;
    if (!engineRunning) {
        engineRPM = Mathf::MoveTowards(engineRPM, 0, rate);
    } else if (changingGear || step.grounded == 0) {
        // Off the road the engine follows the pedal: half throttle heads for 800 + 0.5 * 6200 =
        // 3900.
        engineRPM = Mathf::MoveTowards(engineRPM, minEngineRPM + step.throttle * range, rate);
    } else {
        // Each gear tops out at an equal share of maxspeed. Of 6 gears at 120 km/h, gear 2 reaches
        // 60, so 45 km/h reads 800 + 6200 * 0.75 = 5450.
        const float gearTop = maxspeed * static_cast<float>(currentGear + 1) / static_cast<float>(std::max(1, totalGears));
        engineRPM = minEngineRPM + range * (gearTop > 0 ? Mathf::Clamp01(speed / gearTop) : 0.0f);
    }
    engineRPM = Finite(engineRPM);
}

void VehicleController::ChooseGear() {
    // Without this, each step could request the shift anew, and as a new request replaces the
    // waiting one, none would finish.
    if (changingGear) return;
    const float range = maxEngineRPM - minEngineRPM;
    if (automaticGear && direction == 1) {
        // The two thresholds lie apart so that gears do not hunt. By default gear 0 shifts up at
        // 6300 rpm, about 17.7 km/h; gear 1 then reads about 3550, well above the 2350 that shifts
        // down.
        if (engineRPM >= 0.9f * maxEngineRPM && currentGear < totalGears - 1) {
            ChangingGear(currentGear + 1);
            return;
        }
        if (engineRPM <= minEngineRPM + 0.25f * range && currentGear > 0) {
            ChangingGear(currentGear - 1);
            return;
        }
    }
    if (speed >= 1 || semiAutomaticGear) return;
    // Below 1 km/h the pedal that brakes in the current direction selects the other one, so
    // holding it stops the vehicle and then sets off the opposite way.
    if (direction == 1 && brakeInput > 0.1f && gasInput < 0.1f)
        ChangingGear(-1);
    else if (direction == -1 && gasInput > 0.1f)
        ChangingGear(0);
}

// Distance between the mean z of the front and the rear wheels in body space. Move divides by it,
// so a missing axle, or a front less than 0.1 ahead of the rear, yields 1 instead of a zero or
// negative length.
float VehicleController::WheelBase() const {
    const engine::Transform& body = rigid->transform();
    const auto meanZ = [&body](std::initializer_list<const VehicleWheel*> wheels, float& z) {
        float sum = 0;
        int count = 0;
        for (const VehicleWheel* wheel : wheels)
            if (const engine::WheelCollider* collider = ColliderOf(wheel)) {
                sum += body.InverseTransformPoint(collider->transform().position()).z;
                ++count;
            }
        if (count == 0) return false;
        z = sum / static_cast<float>(count);
        return true;
    };
    float front = 0, rear = 0;
    if (!meanZ({FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()}, front) ||
        !meanZ({RearLeftWheelCollider.get(), RearRightWheelCollider.get()}, rear) || front - rear < 0.1f)
        return 1;
    return front - rear;
}

// ---- contacts and sound ----

void VehicleController::OnContactEnter(const engine::Contact& contact) {
    if (contact.contacts.empty() || contact.relativeVelocity.Magnitude() < minimumCollisionForce) return;
    // Runs even with useDamage off, as does the camera shake; the flag governs the counter alone.
    CrashContact(contact);
    if (useDamage) ++damage;
    shakeCamera = true;
}

void VehicleController::ApplyEngineSound(float /*motorTorque*/) {
    if (!engineSoundOn) return;
    // Pitch follows the share of maxEngineRPM counted from 0, so an idle of 800 of 7000 gives 0.75
    // + 0.11 = 0.86.
    engineSoundOn->setPitch(
        Mathf::Lerp(minEngineSoundPitch, maxEngineSoundPitch, maxEngineRPM > 0 ? engineRPM / maxEngineRPM : 0));
    engineSoundOn->setVolume(engineRunning ? Mathf::Lerp(minEngineSoundVolume, maxEngineSoundVolume, gasInput) : 0);
}

}  // namespace platform::vehicle
