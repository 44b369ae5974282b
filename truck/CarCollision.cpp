/*
 * Acts as the truck's collision hub, turning trigger contacts, wheel contact and a ray overhead
 * into calls on the managers and into game events. A trigger entry passes through stages, first
 * pickups and places, then street events, then the remaining tags and stations, and a stage that
 * returns true ends the handling of that trigger. Exits undo or complete what an entry began.
 * Wheel contact is followed separately in the physics step, which tells landing from take-off.
 */
#include "truck/CarCollision.h"

#include <algorithm>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/BuiltIn.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/CashPickups.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/EventProperties.h"
#include "gameplay/HitchhikerPanel.h"
#include "gameplay/InteractiveTrigger.h"
#include "gameplay/PropertyGate.h"
#include "gameplay/RacingCheckPoint.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "gameplay/TrafficLight.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "truck/GarageController.h"
#include "truck/InteriorSystem.h"
#include "truck/SpotLights.h"
#include "truck/TruckProperties.h"
#include "truck/TruckWashStation.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/EnableDisableTunnel.h"
#include "world/DetailAreaProperties.h"
#include "world/JovSceneManager.h"
#include "world/MapOpenKeeper.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using MAVO3::Server::Domain::Models::QualityType;

// From the countdown's "GO!" of a sprint race until it is left.
bool SprintRaceRunning(const UIManagerGamePlay& ui) {
    // The flag alone is not enough: the HUD's current event must also be a sprint race, and that
    // event changes as the truck meets other triggers.
    return ui.raceStarted && ui.eventProperties && ui.eventProperties->eventType == EventProperties::kSprintRace;
}

// A wheel that isn't set, or has no collider, counts as off the ground, so a truck lacking one is
// not taken as landed.
bool WheelDown(const engine::Ref<platform::vehicle::VehicleWheel>& wheel) {
    return wheel && wheel->wheelCollider && wheel->wheelCollider->isGrounded();
}

void ShowFirstChild(engine::GameObject& area, bool shown) {
    // Switches the child and leaves the area itself active, since its trigger still has to report
    // the truck's exit.
    if (area.ChildCount() > 0) area.Child(0)->SetActive(shown);
}

bool IsDetailArea(const engine::GameObject& object) {
    return object.CompareTag(DetailAreaProperties::kTag) || object.CompareTag(DetailAreaProperties::kExtraSmallTag);
}

bool IsNight() { return EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->isNight; }

}  // namespace

void CarCollision::OnCreated() {
    Instance = this;
    audioReverb = gameObject().Get<engine::AudioReverbZone>();
    // Starts with the controller on this object; OnGameTruckSpawned replaces it with the spawned
    // truck's.
    rccController = gameObject().Get<VehicleController>();
    firstTimeGrounded = false;
    qualitySettings = QualityManager::Instance ? QualityManager::Instance->GetQuality() : QualityType::Normal;
}

// Pairs with OnDisabled, which drops all these hooks: a switched-off hub hears no events, and
// enabling it again doesn't subscribe it twice.
void CarCollision::OnEnabled() {
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &CarCollision::OnGameTruckSpawned});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &CarCollision::OnGameCharacterSpawned});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &CarCollision::OnSceneLoadCompleted});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &CarCollision::OnEnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &CarCollision::OnExitedTruck});
    _hooks.Add(Events::UIGamePlay::ViolationPanelClose, {this, &CarCollision::OnViolationPanelClose});
}

void CarCollision::OnDisabled() { _hooks.RemoveAll(); }

void CarCollision::OnGameTruckSpawned(TruckPool& truck) {
    rccController = truck.RCC;
    Events::GamePlay::OnTruckStateRunning.Call();
}

void CarCollision::OnGameCharacterSpawned(CharacterPool& character) {
    // Without a CP both the stored transform and the hub's own position stay as they were.
    if (!character.CP) return;
    characterTransform = &character.CP->transform();
    transform().setPosition(characterTransform->position());
}

void CarCollision::OnSceneLoadCompleted(JovSceneType type) { currentSceneType = type; }

void CarCollision::ChangePositionOfTruck() {
    if (!SpawnManager::Instance || !SpawnManager::Instance->currentTruckPool) return;
    const auto& truck = SpawnManager::Instance->currentTruckPool->RCC;
    // Sets the position only; the truck keeps the rotation it had.
    if (truck) truck->transform().setPosition({toPositionX, toPositionY, toPositionZ});
}

bool CarCollision::InGameScene() {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
}

bool CarCollision::GaragesAnswer() const {
    // In the menu scene garages answer at once, while elsewhere the truck has to be entered first.
    return truckEntered ||
           (JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene);
}

// --- Standing on the wheels ---

void CarCollision::OnPhysicsStep() {
    if (InGameScene()) CheckGrounded();
}

// Landing and take-off use different tests, so the state doesn't flicker on rough ground. It takes
// all four wheels down to become grounded, but both front wheels up to lose it: a truck that comes
// down on three wheels is still airborne, and a grounded one that lifts a single front wheel stays
// grounded.
void CarCollision::CheckGrounded() {
    const VehicleController* car = rccController.get();
    if (!car) return;
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!grounded) {
        if (!WheelDown(car->FrontLeftWheelCollider) || !WheelDown(car->FrontRightWheelCollider) ||
            !WheelDown(car->RearLeftWheelCollider) || !WheelDown(car->RearRightWheelCollider))
            return;
        // A landing closes the jump: the contact mark and both reset flags are cleared before the
        // running event goes out, so listeners find them already reset.
        touched = resetingCar = restartingCar = false;
        grounded = firstTimeGrounded = true;
        if (ui) ui->resetingCar = false;
        Events::GamePlay::OnTruckStateRunning.Call();
        const VehicleController* player = GameManager::Instance ? GameManager::Instance->rccController.get() : nullptr;
        // The popup stays up if the player's truck is drifting at the moment of landing.
        if (ui && !(player && player->driftingNow)) ui->DisableScorePopup();
    }
    // Losing both front wheels at once is the take-off (or the flip); the rear ones alone do not count.
    if (!WheelDown(car->FrontLeftWheelCollider) && !WheelDown(car->FrontRightWheelCollider)) {
        // Reached only while grounded, as an airborne truck has returned above, so the take-off
        // point is stored and the event sent once per take-off and not on every step in the air.
        if (ui) ui->jumpedPoint = transform().position();
        grounded = false;
        Events::GamePlay::OnTruckStateOverthrown.Call();
    }
}

// --- Something overhead ---

void CarCollision::OnFrame() {
    // CheckOverhead uses the environment without testing it again, so this check is its
    // precondition.
    if (EnvironmentManagerGame::Instance) CheckOverhead();
}

void CarCollision::CheckOverhead() {
    // One ray straight up decides both effects: a hit stops the weather particles' emission and
    // turns the reverb on, and open sky does the reverse.
    const bool roof =
        engine::Physics::Ray(transform().position(), engine::Vector3::up(), kRoofRayLength, layerToHit).has_value();
    if (const auto& weather = EnvironmentManagerGame::Instance->currentWeatherParticle)
        if (auto* particles = weather->FindBelow<engine::ParticleSystem>(true)) particles->emissionEnabled = !roof;
    if (audioReverb) audioReverb->setEnabled(roof);
}

// --- Trigger entry ---

void CarCollision::OnTriggerEnter(engine::Collider& other) {
    // A character on foot may touch the same triggers; those contacts are not the truck's.
    if (CharacterManager::Instance && CharacterManager::Instance->Walking()) return;
    if (EnterPickupOrPlace(other)) return;
    if (EnterStreetEvent(other)) return;
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();

    if (tag == "garage" && GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    if (tag == MapOpenKeeper::kTag)
        if (auto* keeper = object.Get<MapOpenKeeper>()) keeper->OpenMap();
    // A citizen may carry a DestructibleProp too. It is kept out here because HitPedestrian
    // handles it on the next line; otherwise one hit would both break it as a prop and kill it.
    if (!object.CompareTag(DestructibleProp::kCitizenTag) && object.Get<DestructibleProp>()) BreakProp(other);
    if (tag == DestructibleProp::kCitizenTag || tag == "Enemy") HitPedestrian(other);
    if (tag == "cash") {
        if (ui) ui->CashPlus(kCashPickup);
        engine::World::Destroy(&object);
    }
    // Counted up here and down again in OnTriggerExit, so several police cars can be near at once.
    if (tag == "policeCarNear" && ui) ui->policeCarNearCount += 1;
    if (tag == "policeSpawnSUV" && ui) ui->SpawnPoliceSUV(&object);
    if (tag == SpotLights::kTag && GameManager::Instance && EnvironmentManagerGame::Instance)
        GameManager::Instance->LightEntered(other, qualitySettings, EnvironmentManagerGame::Instance->isNight);
    if (tag == "lightFar") SwitchFarLight(other, true);
    if (EnterStation(other)) return;
    if (tag == "FloorTrigger") {
        Events::GamePlay::OpenAllGarageDoors.Call();
        Events::GamePlay::FloorTriggerReset.Call();
    }
    // Garages are recognised by layer and not by tag, since the tag is needed in ReportGarage to
    // tell the two-light kind apart.
    if (object.layer() == GarageController::kTriggerLayer && GaragesAnswer()) ReportGarage(other, true);
    if (tag == "restartCar" && ui) ui->RestartCar();
}

bool CarCollision::EnterPickupOrPlace(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    const std::string& tag = object.tag();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (tag == DiamondKeeper::kTag) {
        if (ui) ui->DiamondCollected();
        // The id sits on the keeper one level above the touched trigger. It is stored before the
        // trigger is destroyed, and a diamond without a keeper is still collected but not
        // remembered.
        const engine::GameObject* parent = object.parent();
        if (const auto* keeper = parent ? parent->Get<DiamondKeeper>() : nullptr)
            engine::Prefs::SetInt(DiamondKeeper::kPreferencePrefix + keeper->id, 1);
        engine::World::Destroy(&object);
    }
    // The component marks a tunnel trigger and the tag gives its direction, so one trigger can
    // open the tunnel and another close it.
    if (auto* tunnel = object.Get<EnableDisableTunnel>()) {
        if (tag == EnableDisableTunnel::kEnableTag) tunnel->EnableTunnel();
        if (tag == EnableDisableTunnel::kDisableTag) tunnel->DisableTunnel();
    }
    if (tag == PropertyGate::kTag) {
        PropertyGate* gate = object.Get<PropertyGate>();
        // A gate already bought offers nothing, and returning true also keeps the later stages
        // from looking at it.
        if (gate && gate->IsBought) return true;
        if (gate && ui) {
            // Price and id are on the HUD before PropertyTriggerEnter runs, so the panel can be
            // built from this gate's values.
            ui->propertyPrice = gate->propertyPrice;
            ui->propertyId = gate->propertyId;
            ui->PropertyTriggerEnter();
        }
        if (gate && GameplayManager::Instance) GameplayManager::Instance->currentPropertyGate = gate;
    }
    if (tag == InteractiveTrigger::kTag)
        if (const auto* named = object.Get<InteractiveTrigger>()) RunNamed(named->voidEnterName);
    if (IsDetailArea(object)) ShowFirstChild(object, true);
    return false;
}

bool CarCollision::EnterStreetEvent(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    const std::string& tag = object.tag();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (tag == "event" && ui) {
        ui->eventProperties = object.Get<EventProperties>();
        ui->OpenEventInfo();
    }
    if (tag == SpeedCameraKeeper::kTag) {
        // While the block lasts, a camera trigger is dropped altogether, so several colliders of
        // one truck, or a second camera close by, don't start another capture.
        if (isSpeedCameraActive) return true;
        isSpeedCameraActive = true;
        if (ui) {
            // Event, limit and reward are set before SpeedCamera is called, which itself receives
            // only the camera object.
            ui->eventProperties = object.Get<EventProperties>();
            if (const auto* keeper = object.Get<SpeedCameraKeeper>()) ui->requiredSpeed = keeper->requiredSpeed;
            if (ui->eventProperties) ui->currentReward = ui->eventProperties->cashReward;
            ui->SpeedCamera(&object);
        }
        // A real-time timer, so a capture that pauses the game still ends the block.
        engine::Tween::DelayedCall(
            kSpeedCameraBlockSeconds,
            [hub = engine::Ref<CarCollision>(this)] {
                // The timer may outlast the hub, for example across a scene change; the captured
                // reference is then empty and nothing is written.
                if (hub) hub->isSpeedCameraActive = false;
            },
            true);
    }
    if (tag == "checkpoint" && ui) ui->MoveCheckpointCollider();
    // Racing checkpoints count only while a sprint race runs: a finish line met on a free drive ends nothing.
    if (tag == RacingCheckPoint::kTag && ui && SprintRaceRunning(*ui)) {
        // Each checkpoint adds to the count, the finish included, before the finish itself is
        // dealt with.
        ui->racingCheckpointNo += 1;
        const auto* checkpoint = object.Get<RacingCheckPoint>();
        if (checkpoint && checkpoint->finishCheckpoint) EnterRacingCheckpoint();
    }
    return false;
}

// The manager keeps the player's arrival: later passes through a finish only count checkpoints, so the reward
// is not granted again.
void CarCollision::EnterRacingCheckpoint() {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (ui && SprintRaceRunning(*ui)) ui->PlayerArrivedAtFinish();
}

void CarCollision::BreakProp(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    const engine::Transform& pose = object.transform();
    const DestructibleProp* prop = object.Get<DestructibleProp>();
    // The copy is this prop's own: a prop without one must not hand its canvases to the last prop's copy.
    g = nullptr;
    if (prop->objectToInstantiate) {
        g = engine::BuiltIn::Instantiate(prop->objectToInstantiate.get(), pose.position(), pose.rotation());
        if (g) g->transform().setLocalScale(pose.localScale());
    }
    if (g) {
        // The canvases move to the copy because the prop is destroyed below and would take them
        // along. One on the prop's own object is left out, as moving it would move the prop
        // itself.
        for (engine::Canvas* canvas : object.FindAllBelow<engine::Canvas>(true))
            if (&canvas->gameObject() != &object) canvas->gameObject().SetParent(g.get());
    }
    if (const auto* light = object.Get<TrafficLight>(); light && light->Lights) {
        engine::GameObject* lights = engine::BuiltIn::Instantiate(light->Lights.get(), pose.position(), pose.rotation());
        engine::Log::Info("!!!trafic light!!!");
        // A fresh clone of the lights goes with the broken copy. The original is taken off its
        // parent and switched off, so destroying the prop doesn't destroy it too.
        if (lights && g) lights->SetParent(g.get());
        light->Lights->SetParent(nullptr);
        light->Lights->SetActive(false);
    }
    // These five lamps belong to the environment and not to the prop, so breaking any prop puts
    // them out, whether or not it carried a light.
    if (EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get())
        for (auto* lamp : {&environment->spotSingleLight, &environment->spotDoubleLight,
                           &environment->spotDoubleSecLight, &environment->spotSingleSmallLight,
                           &environment->spotHighBeamLight})
            if (*lamp) (*lamp)->SetActive(false);
    if (UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->policeChase)
        UIManagerGamePlay::Instance->CashPlus(kChasePropCash);
    engine::World::Destroy(&object);
}

void CarCollision::HitPedestrian(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    // A pedestrian's own death leaves its pickup and removes it; a second pickup here would double the cash.
    if (auto* prop = object.Get<DestructibleProp>()) {
        prop->CitizenDead();
        return;
    }
    // Reached by pedestrians without a DestructibleProp, such as a plain "Enemy": here the hub
    // itself leaves the cash and removes the object.
    CashPickups::Current().DropOne(object.transform().position(), object.transform().rotation());
    engine::World::Destroy(&object);
}

// Swaps two looks of one lamp: entering the far zone hides the ground mesh and lights the far
// light, and leaving it does the opposite. By day, or at low quality, neither is touched.
void CarCollision::SwitchFarLight(engine::Collider& trigger, bool far) {
    if (!IsNight() || qualitySettings == QualityType::Low) return;
    const auto* spot = trigger.gameObject().Get<SpotLights>();
    if (!spot) return;
    if (spot->groundMesh) spot->groundMesh->SetActive(!far);
    if (spot->lightFar) spot->lightFar->SetActive(far);
}

bool CarCollision::EnterStation(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    const std::string& tag = object.tag();
    if (tag == "hitchhiking") {
        // The cab is full while its interior holds a seated passenger.
        const auto* cab = gameObject().Get<InteriorSystem>();
        const bool full = cab && cab->tmpHitchPerson;
        if (HitchhikerPanel::Instance) HitchhikerPanel::Instance->PopupShow(full);
        tmpCol = &trigger;
    }
    if (tag == "fuelArea") tmpCol = &trigger;
    if (tag == "restArea") {
        // A second collider of the truck, or a repeated entry with no exit between, finds this
        // area already stored and ends the handling. Leaving the area clears tmpCol, so the next
        // visit counts again.
        if (tmpCol && &tmpCol->gameObject() == &object) return true;
        tmpCol = &trigger;
    }
    if (auto* station = object.Get<TruckWashStation>(); station && !washArea) {
        // Stored before the event is sent, so a listener can already read which station was
        // entered. While washArea is set, other stations are ignored.
        washStation = station;
        Events::GamePlay::EnteredWashArea.Call();
        washArea = true;
    }
    return false;
}

// Enter and exit names share this path. A trigger that needs only one of them leaves the other
// empty, and that is skipped here.
void CarCollision::RunNamed(const std::string& name) {
    // Scene data names the operation; only what the manager registered by name can run, anything else is
    // logged by the registry and ignored.
    if (UIManagerGamePlay::Instance && !name.empty())
        engine::TimedCalls::CallLater(UIManagerGamePlay::Instance.get(), name, 0);
}

void CarCollision::ReportGarage(engine::Collider& trigger, bool entered) {
    engine::GameObject& object = trigger.gameObject();
    // Searches upwards from the trigger and may find nothing; the event is sent all the same, so
    // listeners have to expect a null garage.
    GarageController* garage = object.FindAbove<GarageController>();
    if (object.CompareTag(GarageController::kTwoLightTag))
        Events::GamePlay::GarageEnteredTwoLight.Call(entered, garage);
    else
        Events::GamePlay::GarageEntered.Call(entered, garage);
}

// --- Trigger exit ---

void CarCollision::OnTriggerExit(engine::Collider& other) {
    if (CharacterManager::Instance && CharacterManager::Instance->Walking()) return;
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (tag == PropertyGate::kTag && ui) ui->PropertyTriggerExit();
    // A jump begins on leaving the ramp's trigger, not on reaching it. Distance and reward are
    // copied to the HUD first, so that JumpX starts with this ramp's values.
    if (tag == "jumpx" && ui) {
        ui->eventProperties = object.Get<EventProperties>();
        if (ui->eventProperties) {
            ui->requiredMeter = ui->eventProperties->requiredMeter;
            ui->currentReward = ui->eventProperties->cashReward;
        }
        ui->JumpX();
    }
    if (tag == "policeCarNear" && ui) ui->policeCarNearCount -= 1;
    if (tag == MapOpenKeeper::kTag && ui && ui->mapLoadingParent) ui->mapLoadingParent->SetActive(false);
    if (tag == InteractiveTrigger::kTag)
        if (const auto* named = object.Get<InteractiveTrigger>()) RunNamed(named->voidExitName);
    if (IsDetailArea(object)) ShowFirstChild(object, false);
    if (tag == "event" && ui) ui->CloseEventInfo();
    if (tag == "lightFar") SwitchFarLight(other, false);
    if (tag == "hitchhiking" && HitchhikerPanel::Instance) HitchhikerPanel::Instance->PopupHide();
    if (tag == "fuelArea") {
        Events::GamePlay::FuelArea.Call(nullptr);
        Events::GamePlay::FuelInfoClose.Call();
    }
    if (tag == "restArea") {
        Events::GamePlay::ExitedRest.Call();
        // Forgets the area so that OnTriggerEnter accepts it on the next visit.
        tmpCol = nullptr;
    }
    // The same test as on entry, now with false, so a garage hears of the truck leaving under the
    // same conditions as of its arrival.
    if (object.layer() == GarageController::kTriggerLayer && GaragesAnswer()) ReportGarage(other, false);
}

// --- Solid contact ---

void CarCollision::OnContactEnter(const engine::Contact&) {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    // A contact matters only during an activated jump with its score popup showing; ordinary bumps
    // while driving end here.
    if (!ui || !ui->scorePopupParent || !ui->scorePopupParent->activeSelf() || !ui->jumpActivated) return;
    // Stays set until CheckGrounded clears it at the next landing on all four wheels.
    touched = true;
    ui->DisableScorePopup();
}

}  // namespace Jov
