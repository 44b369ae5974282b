#pragma once

#include <memory>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AudioClip.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleWheel.h"

namespace engine {
struct Contact;
}

namespace platform::vehicle {

// The car controller of a vehicle, on its root object with the root's rigid body. Once per physics step (its
// kit step) it reads the inputs and moves the body with a small kinematic model: drive, brakes, grip, yaw,
// suspension height, engine speed and gears. The virtual members are the places a vehicle's own class changes
// that working. The tuning values all count: torque and top speed set the pull, the traction helper and the
// tyres' forward grip how much of it reaches the road, brake torque and forward grip the braking, sideways grip
// and the steer helper how much speed a curve costs. A kinematic body belongs to whoever holds it: the kit
// leaves it where it is and its speed as it is.
//
// Gears 0 .. totalGears - 1 drive forward with direction 1; reverse is gear 0 with direction -1. The kit step
// holds gas 0, brake 0 and handbrake 1 at its start while the controller may not be driven (canControl off,
// not AI), so a writer that runs every frame cannot undo the hold.
class VehicleController : public engine::Component, public engine::IContactHandler {
public:
    // Inputs, read at each kit step: gas, brake, handbrake and fuel are taken as 0..1, steering as -1 (full left)
    // .. 1, anything that is not a finite number as 0.
    float gasInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float steerInput = 0;
    float boostInput = 1;  // above 1 asks for nitro
    float fuelInput = 1;
    float _steerInput = 0;  // the steering actually applied, smoothed toward steerInput

    bool canControl = true;
    bool AIController = false;
    bool engineRunning = false;

    int currentGear = 0;
    int totalGears = 6;
    int direction = 1;
    bool changingGear = false;
    bool automaticGear = true;
    // Set: reverse is chosen only through ChangingGear, never by the pedals at standstill.
    bool semiAutomaticGear = false;

    float speed = 0;  // km/h: the body's speed x 3.6, each kit step
    float engineRPM = 0;
    float minEngineRPM = 800;
    float maxEngineRPM = 7000;

    float engineTorque = 2000;
    float brakeTorque = 2000;  // the stock brakes; braking scales with it
    float maxspeed = 120;        // km/h
    float maxReverseSpeed = 30;  // km/h
    float steerHelperLinearVelStrength = 0.1f;  // above 0.1 the slide dies faster: less speed lost in a curve
    float tractionHelperStrength = 0.1f;        // above 0.1 more of the pull reaches the road
    float gearShiftingDelay = 0.35f;            // game seconds
    bool ESP = true;

    bool useNOS = false;
    float NoS = 100;
    float maxNoS = 100;
    bool driftingNow = false;
    float acceleration = 0;  // m/s2, smoothed

    engine::Ref<engine::GameObject> chassis;
    float chassisVerticalLean = 4;
    float chassisHorizontalLean = 4;

    engine::Ref<engine::Transform> FrontLeftWheelTransform;
    engine::Ref<engine::Transform> FrontRightWheelTransform;
    engine::Ref<engine::Transform> RearLeftWheelTransform;
    engine::Ref<engine::Transform> RearRightWheelTransform;
    std::vector<engine::Ref<engine::Transform>> ExtraRearWheelsTransform;  // entries may be empty
    engine::Ref<VehicleWheel> FrontLeftWheelCollider;
    engine::Ref<VehicleWheel> FrontRightWheelCollider;
    engine::Ref<VehicleWheel> RearLeftWheelCollider;
    engine::Ref<VehicleWheel> RearRightWheelCollider;
    std::vector<engine::Ref<VehicleWheel>> ExtraRearWheelsCollider;  // entries may be empty
    engine::Ref<engine::Transform> SteeringWheel;

    bool useDamage = true;
    bool repairNow = false;
    float minimumCollisionForce = 5;  // m/s of relative speed
    int damage = 0;                   // contacts that damaged the vehicle since the last repair
    bool shakeCamera = false;         // a damaging contact happened; cleared by whoever shakes a camera

    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    engine::Ref<engine::AudioSource> engineSoundOn;
    engine::Ref<engine::AudioSource> engineSoundOff;
    engine::Ref<engine::AudioSource> engineSoundIdle;
    engine::Ref<engine::AudioSource> reversingSound;
    engine::Ref<engine::AudioSource> crashSound;
    std::vector<engine::Ref<engine::AudioClip>> crashClips;  // three: solid things, traffic, people
    float crashVolume = 1;
    engine::Ref<engine::GameObject> contactParticles;  // a template spawned where contacts touch
    engine::Ref<engine::GameObject> suspensionSound;
    std::shared_ptr<VehicleSettings> settings;

    engine::Ref<engine::Rigidbody> rigid;  // the root's, taken when created

    void OnCreated() override;
    // Gives each wheel without a visual wheel the matching wheel transform.
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

    virtual void StartEngine();
    virtual void StopEngine();
    // Stops at once and cuts the fuel, without the stop hook: the engine died rather than being switched off.
    void KillEngine();
    // Shifts after gearShiftingDelay game seconds: -1 to reverse, else to that forward gear. A new request
    // replaces one still waiting.
    engine::RoutineHandle ChangingGear(int gear);
    // Resets the damage counter, as the stored undamaged state is taken.
    void DamageInit();

    // The four main wheels that exist, then the extra rear wheels that exist.
    std::vector<VehicleWheel*> AllWheels() const;
    // The driven wheels: the rear ones, extra rear wheels included.
    std::vector<VehicleWheel*> DrivenWheels() const;

    // Hooks.
    // Moves _steerInput toward steerInput; by default 3 per second.
    virtual void SmoothSteering();
    // After the engine step, before the speed is read by anyone else.
    virtual void EngineStepEnded() {}
    // From each driven wheel's torque step, whether the engine runs or not; by default the running sound's pitch
    // follows the engine speed.
    virtual void ApplyEngineSound(float motorTorque);
    // A contact hard enough to damage, before the damage is counted.
    virtual void CrashContact(const engine::Contact& /*contact*/) {}
    // At the end of ChangingGear, the gear and direction set, before the changing flag clears.
    virtual void ChangingGearEnded(int /*gear*/) {}
    // After the damage step reset the damage for repairNow.
    virtual void Repaired() {}
    // On disable with canControl: moves a chase camera below the vehicle to the top level, so it outlives the
    // vehicle. A camera that is not below the vehicle stays where it is.
    virtual void DetachChaseCamera();

private:
    struct StepFrame;  // one kit step's working values
    engine::Routine ShiftAfterDelay(int gear);
    void HoldAndClampInputs();
    void SteerFrontWheels(float angle);
    void Drive(StepFrame& step);
    void RunWheelTorque(float torque);
    void Move(StepFrame& step);
    void UpdateEngineSpeed(const StepFrame& step);
    void ChooseGear();
    float WheelBase() const;

    engine::RoutineHandle gearRoutine_;
    float lastSpeed_ = 0;  // m/s

public:
    ENGINE_COPYABLE(engine::Component, gasInput, brakeInput, handbrakeInput, steerInput, boostInput, fuelInput,
                    _steerInput, canControl, AIController, engineRunning, currentGear, totalGears, direction,
                    automaticGear, semiAutomaticGear, minEngineRPM, maxEngineRPM, engineTorque, brakeTorque,
                    maxspeed, maxReverseSpeed, steerHelperLinearVelStrength, tractionHelperStrength,
                    gearShiftingDelay, ESP, useNOS, NoS, maxNoS, chassis, chassisVerticalLean,
                    chassisHorizontalLean, FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                    RearRightWheelTransform, ExtraRearWheelsTransform, FrontLeftWheelCollider,
                    FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider, ExtraRearWheelsCollider,
                    SteeringWheel, useDamage, repairNow, minimumCollisionForce, damage, minEngineSoundVolume,
                    maxEngineSoundVolume, minEngineSoundPitch, maxEngineSoundPitch, engineSoundOn, engineSoundOff,
                    engineSoundIdle, reversingSound, crashSound, crashClips, crashVolume, contactParticles,
                    suspensionSound, settings);
};

}  // namespace platform::vehicle
