/*
 * Runs a scene's weather changes, sun events, lightning flashes and truck attachments from event
 * handlers and game-time routines. A completed scene load resets the weather and, offline, starts
 * a routine that queues its own successor at each change. The delayed sun event started in
 * OnStarted comes back through the handlers hooked in OnEnabled, which set isNight. The truck
 * handlers record truckTransform, which placing the trigger depends on, and the camera handler
 * uses the weather and isNight to choose which glare and fog show.
 */
#include "presentation/EnvironmentManagerGame.h"

#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/resources/BuiltIn.h"
#include "multiplayer/NetworkManager.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManager.h"
#include "truck/TruckProperties.h"
#include "world/JovSceneManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

// Exists() is asked first, so Instance() is not called when there is no network manager; that case
// counts as offline.
bool Online() {
    using TorvenNet_::Management::General::NetworkManager;
    return NetworkManager::Exists() && NetworkManager::Instance()->IsConnected;
}

// Null for a truck without an RCC, so callers must test the result before using it as a place or a
// parent.
engine::Transform* RootOf(const TruckPool& truck) { return truck.RCC ? &truck.RCC->transform() : nullptr; }

}  // namespace

// ---- lifecycle ----

void EnvironmentManagerGame::OnCreated() {
    Instance = this;
    reflectionCubemapDay = engine::BuiltIn::Load<engine::Cubemap>(kReflectionDayPath);
    reflectionCubemapNight = engine::BuiltIn::Load<engine::Cubemap>(kReflectionNightPath);
}

void EnvironmentManagerGame::OnEnabled() {
    // Taken again here, so a component that is switched back on becomes the current one even if
    // another was created meanwhile.
    Instance = this;
    using Self = EnvironmentManagerGame;
    _hooks.Add(Events::Spawn::ShowroomTruckSpawned, {this, &Self::OnShowroomTruckSpawned});
    _hooks.Add(Events::Spawn::MyTrucksTruckSpawned, {this, &Self::OnMyTrucksTruckSpawned});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &Self::OnGameTruckSpawned});
    _hooks.Add(Events::Camera::GameCameraSpawned, {this, &Self::OnGameCameraSpawned});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &Self::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &Self::OnSceneLoadCompleted});
    _hooks.Add(Events::GamePlay::GarageSpawned, {this, &Self::OnGarageSpawned});
    _hooks.Add(Events::UIGamePlay::Blink, {this, &Self::OnBlink});
    _hooks.Add(Events::UIGamePlay::ChangedCamera, {this, &Self::OnChangedCamera});
    _hooks.Add(Events::Time::OnSunrise, {this, &Self::OnSunrise});
    _hooks.Add(Events::Time::OnSunset, {this, &Self::OnSunset});
}

// Each enabling adds the whole set of handlers again, so all must go here or an event would be
// handled twice.
void EnvironmentManagerGame::OnDisabled() { _hooks.RemoveAll(); }

// Scene builders set skyMain after adding the component, so the sky in use is taken here, not when enabled.
void EnvironmentManagerGame::OnStarted() {
    todSkyGame = skyMain;
    todTimeGame = skyMain ? skyMain->gameObject().Get<platform::sky::SkyClock>() : nullptr;
    if (_sunEventStarted) return;
    _sunEventStarted = true;
    engine::RenderSettings::Current().fogDensity = kStartFogDensity;
    StartRoutine(DelayTOD());
}

void EnvironmentManagerGame::OnDestroyed() {
    // Cleared only if it still points here: a newer environment may already have taken the place.
    if (Instance.get() == this) Instance = nullptr;
    // This object's tree is going already; what lies elsewhere (the flares under the sky's light, the rain on a
    // cab) is put away here. Destroys asked for now are done in this same frame.
    for (WeatherObject* flare : {&sunnyLensFlares, &sunnyLensFlaresInside})
        if (flare->instance) engine::World::Destroy(flare->instance.get());
    if (truckTriggerTransform) engine::World::Destroy(&truckTriggerTransform->gameObject());
    SetRainWindow(false);
}

bool EnvironmentManagerGame::SkyClockAtNight() const {
    const auto* clock = skyMain ? skyMain->gameObject().Get<platform::sky::SkyClock>() : nullptr;
    return clock && clock->isNight();
}

// ---- scene loads ----

void EnvironmentManagerGame::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    // Leaving a game scene keeps the weather objects up while the next scene loads;
    // OnSceneLoadCompleted destroys them then. From other scenes they go at once.
    const bool leavingGame = JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
    if (!leavingGame) DestroyWeatherObjects();
}

void EnvironmentManagerGame::OnSceneLoadCompleted(JovSceneType type) {
    if (type == JovSceneType::MenuScene) _menuScene = true;
    if (type == JovSceneType::GameScene) _menuScene = false;
    isNight = SkyClockAtNight();
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        cameraTransform = &CameraManager::Instance->mainCamera->transform();
    // Both values are set before SetTODSky makes Sunny current. The snap rate then holds until the
    // first random change replaces it with the drift rate.
    fogTime = 0;
    multiplier = kSnapMultiplier;
    DestroyWeatherObjects();
    // One weather routine at most: the one of the scene before goes before this load may start its own.
    StopWeatherRoutine();
    SetTODSky();
}

// Sunny comes first, whatever was current before. The routine depends only on being offline, so
// the weather still changes in a scene without a main sky; the clock set-up below needs the sky,
// and then its clock.
void EnvironmentManagerGame::SetTODSky() {
    CheckCurrentWeather(WeatherCondition::Sunny);
    const float delay = engine::Random::Float(kFirstChangeMinSeconds, kFirstChangeMaxSeconds);
    if (!Online()) weatherRoutine = StartRoutine(RandomChangeWeatherCondition(delay));
    if (!skyMain) return;
    if (GameManager::Instance) skyMain->Cycle.Hour = GameManager::Instance->currentHour;
    todTimeGame = skyMain->gameObject().Get<platform::sky::SkyClock>();
    if (!todTimeGame) return;
    todTimeGame->ProgressTime = true;
    todTimeGame->DayLengthInMinutes = kDayLengthMinutes;
}

void EnvironmentManagerGame::StopWeatherRoutine() {
    StopRoutine(weatherRoutine);
    weatherRoutine = {};
}

// ---- weather routine ----

engine::Routine EnvironmentManagerGame::RandomChangeWeatherCondition(float seconds) {
    // Set before the wait, so the long fade is in place when the change comes. It replaces the
    // zero left by the scene load.
    fogTime = kChangeFadeSeconds;
    co_await engine::Wait::GameSeconds(seconds);
    // Checked after the wait, because a connection may have been made during it. Returning here
    // queues no successor, so the chain ends until an offline scene load starts another.
    if (Online()) co_return;
    multiplier = kDriftMultiplier;
    const float next = engine::Random::Float(kFirstChangeMinSeconds, kFirstChangeMaxSeconds);
    // The successor is queued before this change is carried out, so the early return below does
    // not break the chain. The handle now names the waiting routine, the one StopWeatherRoutine
    // has to stop. A draw of 250 makes it wait 280 s, which leaves the 30 s fade room to finish.
    weatherRoutine = StartRoutine(RandomChangeWeatherCondition(next + kChangeFadeSeconds));
    DestroyWeatherObjects();
    if (!EnvironmentManager::Instance) {
        engine::Log::Warning("RandomChangeWeatherCondition: no environment manager to draw a weather from");
        co_return;
    }
    const WeatherCondition weather = EnvironmentManager::Instance->GetRandomWeatherCondition();
    randomizeWeatherCondition = weather;
    CheckCurrentWeather(weather);
    SetEnvironmentMaterials(weather, 5);
}

// ---- sun ----

engine::Routine EnvironmentManagerGame::DelayTOD() {
    co_await engine::Wait::GameSeconds(kSunEventDelaySeconds);
    platform::sky::Sky* sky = todSkyGame ? todSkyGame.get() : skyMain.get();
    // Brings the sun and moon up to date before the night test that follows.
    if (sky) sky->UpdateSunAndMoon();
    // With no sky at all the sunrise branch runs, so listeners still get an event and take it as
    // day.
    if (sky && sky->IsNight())
        Events::Time::OnSunset.Call();
    else
        Events::Time::OnSunrise.Call();
}

void EnvironmentManagerGame::OnSunrise() { isNight = false; }

void EnvironmentManagerGame::OnSunset() {
    isNight = true;
    DestroySunnyFlares();
}

// ---- lightning ----

void EnvironmentManagerGame::LightningBolts() {
    // BoltInst uses the sky without a test before its wait, so this check must come first.
    if (!todSkyGame) return;
    StartRoutine(BoltInst(todSkyGame->Day.LightIntensity, todSkyGame->Night.LightIntensity));
}

// Both intensities are remembered, so a flash by day does not leave the night at the flash's brightness.
engine::Routine EnvironmentManagerGame::BoltInst(float dayIntensity, float nightIntensity) {
    engine::Ref<platform::sky::Sky> sky = todSkyGame;
    const float flash = engine::Random::Float(2, 5);
    sky->Day.LightIntensity = flash;
    sky->Night.LightIntensity = flash;
    co_await engine::Wait::GameSeconds(kFlashSeconds);
    // The sky may have been destroyed during the wait, for instance by a scene change.
    if (!sky) co_return;
    sky->Day.LightIntensity = dayIntensity;
    sky->Night.LightIntensity = nightIntensity;
}

// ---- truck, camera, garage ----

void EnvironmentManagerGame::OnShowroomTruckSpawned(TruckPool& truck) {
    truckTransform = RootOf(truck);
    if (truck.TruckProperties && truck.TruckProperties->bodyMaterial)
        truck.TruckProperties->bodyMaterial->SetCubemap(kCubemap, reflectionShowRoom.get());
    engine::RenderSettings::Current().customReflection = reflectionShowRoom;
}

void EnvironmentManagerGame::OnMyTrucksTruckSpawned(TruckPool& truck) { truckTransform = RootOf(truck); }

void EnvironmentManagerGame::OnGameTruckSpawned(TruckPool& truck) {
    engine::Log::Info("GameTruckSpawned");
    truckTransform = RootOf(truck);
    truckProperties = truck.TruckProperties;
    // Trigger and sprays are both placed from the root, so a truck without one gets neither.
    if (!truckTransform) return;
    PlaceTruckTrigger();
    engine::Transform& root = *truckTransform;
    // The offset back follows the truck's heading, but the height is added along the world's y
    // axis. A level truck at the origin facing +z gets its spray at (0, 0.68, -0.7).
    const engine::Vector3 at = root.position() - root.forward() * 0.7f + engine::Vector3{0, 0.68f, 0};
    for (WeatherObject* spray : {&rainParticlesForTruck, &snowParticlesForTruck}) {
        if (!spray->prefab) continue;
        // Parented to the truck's root, so the copy moves with the truck and belongs to it.
        spray->instance = engine::BuiltIn::Instantiate(spray->prefab, at, root.rotation(), &root.gameObject());
        if (spray->instance) spray->instance->SetActive(false);
    }
}

void EnvironmentManagerGame::PlaceTruckTrigger() {
    // One trigger is enough, so calling this again on each spawn or blink is harmless. It hangs
    // under this object rather than the truck, so it does not depend on one truck's lifetime.
    if (truckTriggerTransform || !trafficTriggerTruck || !truckTransform) return;
    engine::GameObject* trigger = engine::BuiltIn::Instantiate(trafficTriggerTruck, truckTransform->position(),
                                                               truckTransform->rotation(), &gameObject());
    truckTriggerTransform = trigger ? &trigger->transform() : nullptr;
}

void EnvironmentManagerGame::OnBlink() {
    onceBLink = true;
    // Makes up for a trigger that could not be placed earlier; with one already there it does
    // nothing.
    PlaceTruckTrigger();
    StartRoutine(BlinkFalser(kBlinkSeconds));
}

engine::Routine EnvironmentManagerGame::BlinkFalser(float seconds) {
    co_await engine::Wait::GameSeconds(seconds);
    onceBLink = false;
}

void EnvironmentManagerGame::OnGameCameraSpawned(engine::Transform* camera) { cameraTransform = camera; }

void EnvironmentManagerGame::OnGarageSpawned(GarageReference& garage) { currentGarage = garage; }

void EnvironmentManagerGame::OnChangedCamera() {
    const JovCameraTypeGame mode =
        CameraManager::Instance ? CameraManager::Instance->ActiveCameraTypeGame() : JovCameraTypeGame::TPS;
    // Only plain Sunny counts here, not SunnyClear or SunnyCloudy. By day the cab camera shows the
    // inside glare and other cameras the outside one; at night or in other weather both are off.
    const bool day = currentWeatherCondition == WeatherCondition::Sunny && !isNight;
    const bool cab = mode == JovCameraTypeGame::Inside;
    if (sunnyLensFlares.instance) sunnyLensFlares.instance->SetActive(day && !cab);
    if (sunnyLensFlaresInside.instance) sunnyLensFlaresInside.instance->SetActive(day && cab);
    // Fog is hidden in the top view and shown again on a change to any other camera.
    for (engine::GameObject* fog : LiveFogs()) fog->SetActive(mode != JovCameraTypeGame::Top);
}

}  // namespace Jov
