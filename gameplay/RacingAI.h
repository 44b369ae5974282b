#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "truck/VehicleController.h"

namespace Jov {


// A sprint-race opponent on its own rigid body: it drives from checkpoint to checkpoint of the course the
// gameplay UI hands it, each checkpoint's speed factor setting its pace, and reports its arrival at the finish to
// the gameplay UI manager (RacerArrivedAtFinish), which keeps the standings.
//
// It does nothing, not even fall or light its brake lights, until the player's truck has a vehicle controller:
// placed before the truck exists it waits and binds to the truck once there is one. Until the gameplay UI reports
// the race started it stands with its brake lights on. Every physics step it is held on its wheels by a
// righting torque and four downward pushes, and its climb is capped; while it races it steers towards its
// checkpoint by torque and pushes forward, softly in the first 2 s. An arrival at the finish counts only after
// more than 10 checkpoints; before that the finish is one more checkpoint. Brake lights: "_Intensity" 2 and the
// light mesh shown while it stands or slows for a checkpoint, else 0.5 and hidden.
class RacingAI : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kMaxClimbSpeed = 2;
    static constexpr float kSteerTorque = 10000;
    static constexpr float kRightingTorque = 10000;
    static constexpr float kDriveFactor = 180;
    static constexpr float kNoDriveSeconds = 0.25f;
    static constexpr float kSoftDriveSeconds = 2;
    static constexpr float kSoftDriveDivisor = 1.4f;
    static constexpr float kHoldDownImpulse = 100;
    static constexpr float kBrakeIntensity = 2;
    static constexpr float kDriveIntensity = 0.5f;
    static constexpr int kCheckpointsBeforeFinish = 10;
    static constexpr const char* kBrakeIntensityProperty = "_Intensity";

    std::vector<engine::Ref<engine::GameObject>> followCheckpoints;
    engine::Ref<engine::Transform> followTarget;
    int currentCheckPointNoToFollow = 0;
    float checkPointSpeed = 1;
    float carSpeed = 0;
    float moveSpeed = 0;
    float finishTime = 0;
    bool raceFinished = false;
    std::string carPlayerName;
    engine::Ref<engine::Material> brakeLightMaterial;
    engine::Ref<engine::GameObject> brakeLightMesh;
    engine::Ref<engine::Rigidbody> rb, rbCar;
    engine::Ref<VehicleController> truckController;
    engine::Ref<engine::Transform> followPosition;
    float distanceFromCar = 0;
    engine::Ref<engine::GameObject> helicopter;

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The four points around `position`, in world axes, that the downward pushes act at.
    static std::vector<engine::Vector3> HoldDownPoints(engine::Vector3 position);
    // The drive force at `secondsRacing` for a car of `carSpeed` towards a checkpoint of `checkPointSpeed`.
    static float DriveForce(float carSpeed, float checkPointSpeed, float secondsRacing);
    // The torque that turns `rotation`'s up towards the world's.
    static engine::Vector3 RightingTorque(engine::Quaternion rotation);

    ENGINE_COPYABLE(engine::Component, followCheckpoints, followTarget, currentCheckPointNoToFollow, checkPointSpeed,
                    carSpeed, moveSpeed, finishTime, raceFinished, carPlayerName, brakeLightMaterial, brakeLightMesh,
                    rb, rbCar, truckController, followPosition, distanceFromCar, helicopter);

private:
    // Takes the player's truck once it exists; false while there is none.
    bool BindToTruck();
    void SetBrakeLights(bool on);
    void FollowCheckpoint(int index);
};

}  // namespace Jov
