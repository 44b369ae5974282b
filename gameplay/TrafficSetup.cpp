/*
 * Connects the traffic kit to the game. On start it creates the manager, installs the hooks and,
 * when not connected to a network game, initialises the pool. From then on the kit calls back
 * through the hooks, which look up the camera, truck, scene and environment at the time of each
 * call, so a change of any of them is picked up without installing the hooks again. The night
 * state lives in each vehicle's lights: the environment clock sets it at set-up, and the sunrise
 * and sunset events change it while the vehicle is enabled.
 */
#include "gameplay/TrafficSetup.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Time.h"
#include "engine/Log.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "multiplayer/NetworkManager.h"
#include "platform/sky/SkyClock.h"
#include "platform/traffic/TrafficGrid.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/traffic/TrafficVehicleLights.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace Jov {

using platform::traffic::TrafficManager;
using platform::traffic::TrafficVehicle;
using platform::traffic::TrafficVehicleLights;

namespace {

// Null when there is no camera manager or main camera; the hooks then fall back on the kit's own
// values.
engine::Transform* MainCameraTransform() {
    CameraManager* cameras = CameraManager::Instance.get();
    return cameras && cameras->mainCamera ? &cameras->mainCamera->transform() : nullptr;
}

// The truck's place is that of its camera point, so the crash distance is measured from there.
// Null without a spawner or a current truck.
engine::Transform* CurrentTruck() {
    SpawnManager* spawner = SpawnManager::Instance.get();
    return spawner && spawner->currentTruckPool ? spawner->currentTruckPool->cameraPoint() : nullptr;
}

bool SceneIs(JovSceneType type) {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == type;
}

// Acts only when the object's own flag differs, so repeated night updates cause no needless
// switching.
void Switch(const engine::Ref<engine::GameObject>& light, bool on) {
    if (light && light->activeSelf() != on) light->SetActive(on);
}

// Switch changes only the light's own flag, and a light under an inactive parent would stay dark.
void ActivateParent(const engine::Ref<engine::GameObject>& light) {
    if (!light) return;
    if (engine::Transform* parent = light->transform().parent()) parent->gameObject().SetActive(true);
}

}  // namespace

TrafficManager* TrafficSetup::Manager() const {
    return trafficManagerObject ? trafficManagerObject->Get<TrafficManager>() : nullptr;
}

void TrafficSetup::OnEnabled() {
    _hooks.Add(Events::GamePlay::UpdateNumberOfVehicle, {this, &TrafficSetup::UpdateNumberOfVehicle});
}

void TrafficSetup::OnDisabled() { _hooks.RemoveAll(); }

void TrafficSetup::OnStarted() {
    // This replaces the scene's number for good, so later density changes are also worked out from
    // 18.
    if (QualityManager::Instance && QualityManager::Instance->GetQuality() == MAVO3::Server::Domain::Models::QualityType::Low)
        numberOfVehicles = kLowQualityVehicles;
    playerTransform = MainCameraTransform();
    trafficManagerObject = engine::GameObject::Create(kManagerObjectName);
    auto* manager = trafficManagerObject->Add<TrafficManager>();
    // The hooks go in before Initialize, so whatever it calls already finds them.
    SetHooks(*manager);
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->trafficManager = manager;
    using TorvenNet_::Management::General::NetworkManager;
    // When connected, the manager object, its hooks and the UI reference still exist; only the
    // initialisation is left out.
    if (NetworkManager::Exists() && NetworkManager::Instance()->IsConnected) return;
    manager->Initialize(playerTransform.get(), numberOfVehicles, vehiclePool, addDistance, removeDistance,
                        greenLightTime, yellowLightTime);
}

void TrafficSetup::UpdateNumberOfVehicle(int count) {
    // Only the sign of the count matters. From 18 vehicles a count of -1 gives 18 and a count of 0
    // or 5 gives 9; an odd 17 halves to 8. The result comes from the configured number, not the
    // current density, so repeated events do not halve it again.
    if (TrafficManager* manager = Manager()) manager->SetDensity(count < 0 ? numberOfVehicles : numberOfVehicles / 2);
}

void TrafficSetup::SetHooks(TrafficManager& manager) {
    auto& hooks = manager.hooks;
    // SceneIs is also false without a scene manager, so density changes pass then.
    hooks.densityFilter = [](int) { return !SceneIs(JovSceneType::MenuScene); };
    hooks.playerAnchor = [](TrafficManager& kit) {
        // Outside the game scene, or without a main camera, the anchor the kit has is left alone.
        if (!SceneIs(JovSceneType::GameScene)) return;
        if (engine::Transform* camera = MainCameraTransform()) kit.playerTransform = camera;
    };
    hooks.playerPosition = [](const TrafficManager& kit) {
        if (engine::Transform* truck = CurrentTruck()) return truck->position();
        // Without a truck the kit's own answer stands.
        return kit.playerTransform ? kit.playerTransform->position() : engine::Vector3{};
    };
    hooks.activeCameraCell = [](const TrafficManager& kit, int camera) {
        // The main camera answers for every camera index. Without it the kit's recorded position
        // is used, and an index outside the list, a negative one included since the cast makes it
        // huge, gives the cell of the origin.
        if (engine::Transform* main = MainCameraTransform())
            return platform::traffic::TrafficGrid::CellOf(main->position());
        const auto& positions = kit.activeCameraPositions;
        const auto index = static_cast<std::size_t>(camera);
        return platform::traffic::TrafficGrid::CellOf(index < positions.size() ? positions[index] : engine::Vector3{});
    };
    hooks.vehicleInitialised = &TrafficSetup::OnVehicleInitialised;
    hooks.lightsFirstActive = [](TrafficVehicleLights& lights) {
        // The parents come on first, because the night rule touches only the light objects
        // themselves.
        ActivateParent(lights.frontLights);
        ActivateParent(lights.frontLightProjector);
        ApplyNightRule(lights);
    };
    hooks.lightsEnabled = &TrafficSetup::ApplyNightRule;
    hooks.mainLightSwitch = [](TrafficVehicleLights& lights, bool on) {
        // The night rule runs last and has the final word: by day, a call with on set to true
        // still ends with the front and rear lights off.
        lights.SetFrontAndRear(on);
        ApplyNightRule(lights);
    };
    hooks.collision = &TrafficSetup::OnCollision;
}

void TrafficSetup::ApplyNightRule(TrafficVehicleLights& lights) {
    if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
        environment && environment->todTimeGame)
        lights.isNight = environment->todTimeGame->isNight();
    // Runs without a clock too, so the lights are brought in line with the flag they already
    // carry.
    ShowNight(lights, lights.isNight);
}

void TrafficSetup::ShowNight(TrafficVehicleLights& lights, bool night) {
    lights.isNight = night;
    Switch(lights.frontLightProjector, night);
    Switch(lights.frontLights, night);
    Switch(lights.rearLights, night);
}

void TrafficSetup::LightsSetUp(TrafficVehicleLights& lights) {
    for (const auto* light : {&lights.frontLights, &lights.reverseLights, &lights.rearLights, &lights.stopLights,
                              &lights.leftBlinker, &lights.rightBlinker})
        Switch(*light, false);
    lights.updateLights = true;
    // Must follow the loop, which has just switched off the front and rear lights that the night
    // rule may need on.
    ApplyNightRule(lights);
}

void TrafficSetup::OnVehicleInitialised(TrafficVehicle& vehicle) {
    // A vehicle initialised again keeps its component; a second one would hear sunrise and sunset
    // twice.
    auto* game = vehicle.gameObject().Get<TrafficVehicleGame>();
    if (!game) game = vehicle.gameObject().Add<TrafficVehicleGame>();
    if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get())
        game->weatherCondition = environment->currentWeatherCondition;
    if (TrafficVehicleLights* lights = vehicle.lights()) {
        lights->lightTimer = 0;
        LightsSetUp(*lights);
    }
    if (vehicle.trailer) {
        // Switching an active trailer on would change nothing; going off first makes it pass
        // through disabling and enabling again.
        vehicle.trailer->SetActive(false);
        vehicle.trailer->SetActive(true);
    }
}

void TrafficSetup::OnCollision(TrafficVehicle& vehicle, const engine::Contact& contact) {
    const engine::GameObject* hit = contact.gameObject.get();
    if (!hit) return;
    // The collider hit may be a child on another layer, so the layer is read from the object that
    // carries the rigidbody, if there is one.
    const engine::GameObject* body = contact.rigidbody ? &contact.rigidbody->gameObject() : hit;
    if (body->layer() == vehicle.ownLayer) {
        const TrafficVehicle* other = hit->FindAbove<TrafficVehicle>();
        // Contact with the vehicle's own parts, or with something on this layer that is no
        // vehicle, is ignored.
        if (!other || other == &vehicle) return;
        const engine::Transform* truck = CurrentTruck();
        // The limit itself still counts as near: at 100 units the car reacts, at 101 it drops.
        // Without a truck there is no distance to judge, so the car reacts normally.
        if (truck && engine::Vector3::Distance(truck->position(), vehicle.transform().position()) > kFarCrashDistance) {
            // Far from the player a wreck is not worth watching: out of the road, under it. Each car of the pair
            // hears the touch and drops itself.
            vehicle.transform().setPosition(vehicle.transform().position() - engine::Vector3{0, kFarCrashDrop, 0});
            return;
        }
        vehicle.ReactToCollision(contact);
        return;
    }
    // Either the collider or its body may carry the player's layer, so one match is enough.
    if (vehicle.playerLayers.Contains(hit->layer()) || vehicle.playerLayers.Contains(body->layer())) {
        engine::Log::Info("Crash Player");
        vehicle.StandStill(TrafficVehicle::kCrashStand);
        if (TrafficManager* manager = vehicle.manager()) manager->onCrash.Invoke(vehicle.index, 0);
    }
}

void TrafficVehicleGame::OnEnabled() {
    _hooks.Add(Events::Time::OnSunrise, {this, &TrafficVehicleGame::OnSunrise});
    _hooks.Add(Events::Time::OnSunset, {this, &TrafficVehicleGame::OnSunset});
}

void TrafficVehicleGame::OnDisabled() { _hooks.RemoveAll(); }

void TrafficVehicleGame::OnSunrise() { SwitchLights(false); }
void TrafficVehicleGame::OnSunset() { SwitchLights(true); }

void TrafficVehicleGame::SwitchLights(bool night) {
    auto* vehicle = gameObject().Get<TrafficVehicle>();
    // The search below the object is only for one without a TrafficVehicle; a vehicle that reports
    // no lights is left alone.
    TrafficVehicleLights* lights = vehicle ? vehicle->lights() : gameObject().FindBelow<TrafficVehicleLights>();
    // The event itself tells day from night, so the environment clock is not read here.
    if (lights) TrafficSetup::ShowNight(*lights, night);
}

}  // namespace Jov
