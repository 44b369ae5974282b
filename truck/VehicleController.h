#pragma once

#include <optional>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "platform/vehicle/VehicleController.h"
#include "truck/LightsController.h"
#include "truck/TruckProperties.h"

namespace Jov {

class GameManager;
class MissionManager;
class SpawnManager;

// What a truck's template gave its controller before any upgrade. Upgrades are always computed from these,
// so applying them again, or after another truck's values were read, never adds up.
struct PerformanceBase {
    float torque = 0;
    float speed = 0;
    float steerHelper = 0;
    float gearDelay = 0;
    float offroad = 0;
};

// The truck's vehicle controller, on the truck's root object (which also carries its rigid body). On top of
// the kit's driving it gives the truck its steering feel, cruise control, stop detection, engine sound,
// brake and reverse lamps, crash sounds by what was hit, the cab's needles and the dirt road's drag and dust.
class VehicleController : public platform::vehicle::VehicleController {
public:
    // Cruise control coasts in this band above the target, brakes lightly above the top one.
    static constexpr float kCruiseCoastFrom = 0.25f;
    static constexpr float kCruiseCoastTo = 0.5f;
    static constexpr float kCruiseBrakeAbove = 0.75f;
    static constexpr float kCruiseBrake = 0.1f;
    // Each wheel on the dirt road adds this to offroadValue.
    static constexpr float kDirtShare = 0.25f;
    static constexpr float kBaseDrag = 0.08f;
    // Seconds off the dirt road before the dust stops emitting, and before it is hidden.
    static constexpr float kDustStopSeconds = 0.5f;
    static constexpr float kDustHideSeconds = 1.5f;
    // Seconds between two stop checks.
    static constexpr float kStopCheckSeconds = 3;
    static constexpr int kTrafficLayer = 10;
    static constexpr int kIgnoredCrashLayer = 20;

    // Taken once, the first time the performance values look at this controller; a copy keeps its
    // original's, since a copied truck may already carry upgraded values.
    std::optional<PerformanceBase> performanceBase;

    float steerSettingsValue = 0;
    engine::Ref<engine::Transform> speedArrow;
    engine::Ref<engine::Transform> rpmArrow;
    float rpmArrowMultiplier = 1;
    float mileMultiplier = 1;
    float defaultEngineTorque = 0;
    // The sum of the shares of this truck's wheels that stand on the dirt road.
    float offroadValue = 0;
    engine::Ref<engine::AudioSource> offroadAudioSource;  // not used
    engine::Ref<SpawnManager> _spawnManager;
    engine::Ref<MissionManager> _missionManager;
    engine::Ref<GameManager> _gameManager;
    bool activeCruise = false;
    float cruiseKM = 0;
    bool isReverseGear = false;
    engine::Ref<LightsController> lightsController;
    engine::Ref<TruckProperties> scp;
    float timeStopCar = 0;
    float steerFloat = 0;
    float offroadParticleTime = 0;
    bool onceEngineStarted = false;
    float tmpMinVolumeSound = 0;
    float tmpMaxVolumeSound = 0;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // The engine comes on one game second after the call.
    void StartEngine() override;
    void StopEngine() override;
    void CruiseEnabled(bool active, float km);
    void CarRepair();
    // The engine volumes as authored, scaled by the effects volume of the sound settings.
    void UpdateDisplaySettings();
    void BrakeDown();
    void HandBrakeDown();
    void BrakeUp();
    void HandBrakeUp();
    void GearDirectionChange(int dir);

    // The kit's hooks.
    void SmoothSteering() override;
    void EngineStepEnded() override;
    void ApplyEngineSound(float motorTorque) override;
    void CrashContact(const engine::Contact& contact) override;
    void ChangingGearEnded(int gear) override;

    ENGINE_COPYABLE(platform::vehicle::VehicleController, performanceBase, steerSettingsValue, speedArrow, rpmArrow,
                    rpmArrowMultiplier, mileMultiplier, defaultEngineTorque, offroadAudioSource, activeCruise,
                    cruiseKM, isReverseGear, lightsController, scp, tmpMinVolumeSound, tmpMaxVolumeSound);

private:
    engine::Routine EngineStart();
    void BrakeLight(bool on);
    void OffroadDragAndDust();
    void DetectStop();
    void MoveNeedles();
    void PlayCrashSound(const char* name, std::size_t clip);

    engine::Quaternion steeringWheelRotation_ = engine::Quaternion::identity();

    EventHooks _hooks;
};

}  // namespace Jov
