#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/resources/Template.h"
#include "models/settings/QualityType.h"
#include "world/JovSceneType.h"

namespace engine {
class AudioReverbZone;
class Collider;
}  // namespace engine

namespace Jov {

struct CharacterPool;
struct TruckPool;
class TruckWashStation;
class VehicleController;

// The player truck's contact hub: the trigger volumes of the world the truck enters and leaves become
// gameplay actions (calls into the gameplay UI manager, or GamePlay events), recognised by tag, by a component
// on the trigger or by layer. While the player walks, the parked truck's triggers change nothing. It also
// decides whether the truck stands on its wheels, switches the rain off and the reverb on under a roof, and
// moves the truck after an area change.
class CarCollision : public engine::Component, public engine::ITriggerHandler, public engine::IContactHandler {
public:
    static inline engine::Ref<CarCollision> Instance;

    // Real seconds a speed camera blocks the next one.
    static constexpr float kSpeedCameraBlockSeconds = 5;
    // How far up the roof test looks.
    static constexpr float kRoofRayLength = 50;
    static constexpr int kCashPickup = 50;
    static constexpr int kChasePropCash = 200;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnContactEnter(const engine::Contact& contact) override;

    // Puts the spawner's current truck at the grid-change position.
    void ChangePositionOfTruck();

    // The truck stands on its wheels; the chase camera and the jump scoring read it.
    bool grounded = false;
    // All four wheels have touched down at least once since the hub was made.
    bool firstTimeGrounded = false;
    engine::Ref<VehicleController> rccController;
    engine::Ref<engine::Transform> characterTransform;
    // The truck hit something while a jump score was showing.
    bool touched = false;
    // The last broken copy made.
    engine::Ref<engine::GameObject> g;
    bool resetingCar = false;
    bool restartingCar = false;
    // The last hitchhiker, fuel or rest trigger entered; the hitchhiker panel reads the area from it.
    engine::Ref<engine::Collider> tmpCol;
    // The wash event was raised for this truck: once per truck.
    bool washArea = false;
    // The wash station whose trigger raised it; only that station washes.
    engine::Ref<TruckWashStation> washStation;
    bool violation = false;
    // The player is in the truck.
    bool truckEntered = false;
    JovSceneType currentSceneType = JovSceneType::None;
    engine::Ref<engine::AudioReverbZone> audioReverb;
    MAVO3::Server::Domain::Models::QualityType qualitySettings = MAVO3::Server::Domain::Models::QualityType::Normal;
    // A speed camera was triggered less than 5 s ago.
    bool isSpeedCameraActive = false;

    // Where a grid change that is still pending after an area load puts the spawner's current truck.
    float toPositionX = 0;
    float toPositionY = 0;
    float toPositionZ = 0;
    // The layers that count as a roof overhead.
    engine::LayerMask layerToHit;

    ENGINE_COPYABLE(engine::Component, toPositionX, toPositionY, toPositionZ, layerToHit);

private:
    void OnGameTruckSpawned(TruckPool& truck);
    void OnGameCharacterSpawned(CharacterPool& character);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnEnteredTruck() { truckEntered = true; }
    void OnExitedTruck() { truckEntered = false; }
    void OnViolationPanelClose() { violation = false; }

    static bool InGameScene();
    bool GaragesAnswer() const;

    void CheckGrounded();
    void CheckOverhead();

    // Each returns true when the entry's processing ends there.
    bool EnterPickupOrPlace(engine::Collider& trigger);
    bool EnterStreetEvent(engine::Collider& trigger);
    void EnterRacingCheckpoint();
    void BreakProp(engine::Collider& trigger);
    void HitPedestrian(engine::Collider& trigger);
    bool EnterStation(engine::Collider& trigger);
    void SwitchFarLight(engine::Collider& trigger, bool far);
    void RunNamed(const std::string& name);
    void ReportGarage(engine::Collider& trigger, bool entered);

    EventHooks _hooks;
};

}  // namespace Jov
