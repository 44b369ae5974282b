// The game environment's work of every frame: distance fog and barrier glow by the hour; after the frame the
// weather objects in front of the camera, the sprays behind the truck, the sky's approach to its preset and the
// reflections of day and night.
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "multiplayer/NetworkManager.h"
#include "platform/sky/Sky.h"
#include "platform/vehicle/VehicleController.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/Fog.h"
#include "presentation/SkyBlend.h"

namespace Jov {

namespace {

// Both twilight windows are open at their ends: at exactly 17.5 or 19 the evening window does not
// hold, and the day or night value applies.
constexpr float kEveningFrom = 17.5f;
constexpr float kEveningTo = 19;
constexpr float kMorningFrom = 5.2f;
constexpr float kMorningTo = 8;
constexpr float kLateHour = 19;
constexpr float kTwilightDensity = 0.0002f;
constexpr float kNightDensity = 0.0025f;
constexpr float kDayDensity = 0.0015f;
// The reflections and the sun's glare switch by these hours of the sky in use.
constexpr float kReflectionNightFrom = 18;
constexpr float kReflectionNightTo = 6;

// Changes only the world height. The callers first place an object along the camera's forward
// vector, then use this to drop the height that the camera's tilt gave it.
void SetHeight(engine::Transform& transform, float y) {
    engine::Vector3 at = transform.position();
    at.y = y;
    transform.setPosition(at);
}

}  // namespace

// Twilight is tested before night, so the thin density wins even when the caller already counts
// the hour as night. Hour 18 gives 0.0002, hour 20 at night 0.0025, and noon by day 0.0015.
float EnvironmentManagerGame::FogDensityTarget(float hour, bool night) {
    if ((hour > kEveningFrom && hour < kEveningTo) || (hour > kMorningFrom && hour < kMorningTo))
        return kTwilightDensity;
    return night ? kNightDensity : kDayDensity;
}

void EnvironmentManagerGame::OnFrame() {
    using TorvenNet_::Management::General::NetworkManager;
    // Online the weather stays as it is: a routine started while offline ends as the game connects.
    if (weatherRoutine.IsRunning() && NetworkManager::Exists() && NetworkManager::Instance()->IsConnected)
        StopWeatherRoutine();
    StepFogAndGlow();
}

// Colour and density move by a share of the remaining gap, not at a fixed speed, so the change is
// quick at first and then slows. The glow of the barriers has no such easing and switches at once.
void EnvironmentManagerGame::StepFogAndGlow() {
    if (!skyMain) return;
    engine::RenderSettings& render = engine::RenderSettings::Current();
    // Starts from what the render settings hold now, so a fog colour set elsewhere becomes the new
    // starting point instead of being overwritten by an old copy.
    currentFogColor = render.fogColor;
    targetColor = dayColor;
    const float hour = skyMain->Cycle.Hour;
    // The hour test covers only the stretch from 19 to midnight. After midnight the hour is small
    // again, and night rests on the sky's own answer.
    const bool night = skyMain->IsNight() || hour > kLateHour;
    if (night) targetColor = engine::Color::black();
    for (const auto* barrier : {&barrierMaterial, &barrierMaterial2, &barrierMaterial3})
        if (*barrier) (*barrier)->SetColor(kEmissionColor, night ? barrierEmissionColor : barrierNoEmissionColor);
    // A frame of 0.02 seconds gives k = 0.002, a five-hundredth of the remaining gap. Scaling by
    // the frame time keeps the pace about the same at different frame rates.
    const float k = static_cast<float>(engine::Time::frameDelta()) / 10;
    render.fogColor = engine::Color::Lerp(currentFogColor, targetColor, k);
    fogColor = render.fogColor;
    targetDensity = FogDensityTarget(hour, night);
    render.fogDensity = engine::Mathf::Lerp(render.fogDensity, targetDensity, k);
}

// The check of skyMain also covers the helpers below, which use it without testing it again.
void EnvironmentManagerGame::OnAfterFrame() {
    if (!skyMain) return;
    // The search repeats each frame until a flare is found, and starts again should the reference
    // become empty. StepReflections later switches this flare.
    if (!lf && todSkyGame) lf = todSkyGame->gameObject().FindBelow<engine::LensFlare>(true);
    // Both transforms are needed: PlaceFogObject takes its height from the truck and reads
    // truckTransform unchecked.
    if (truckTransform && cameraTransform) {
        PlaceWeatherObjects(*cameraTransform);
        PlaceFogObject(*cameraTransform);
    }
    if (truckTriggerTransform && truckTransform) {
        // While onceBLink is set the trigger stands ahead of the truck along its forward
        // direction; otherwise it sits exactly on the truck.
        const engine::Vector3 ahead = onceBLink ? truckTransform->forward() * kTriggerBlinkAhead : engine::Vector3::zero();
        truckTriggerTransform->SetPositionAndRotation(truckTransform->position() + ahead, truckTransform->rotation());
    }
    StepSprays();
    // CheckCurrentWeather only chooses currentSky; the visible change happens here, a little each
    // frame. When the preset is the main sky itself there is nothing to approach.
    if (currentSky && currentSky.get() != skyMain.get())
        SkyBlend::Towards(*skyMain, *currentSky, multiplier * static_cast<float>(engine::Time::frameDelta()),
                          SkyBlend::kAll);
    StepReflections();
}

void EnvironmentManagerGame::PlaceWeatherObjects(engine::Transform& camera) {
    const engine::Vector3 at = camera.position();
    const engine::Vector3 forward = camera.forward();
    // The sky travels with the camera, so driving never brings the camera nearer to its edge.
    skyMain->transform().setPosition(at);
    struct Placement {
        WeatherObject* particles;
        float ahead;
        bool turned;
    };
    // The distance is how far ahead of the camera each object stands; the flag says whether it
    // also takes the camera's rotation or keeps its own.
    for (const Placement& p : {Placement{&rainParticles, 6, true}, Placement{&lightrainParticles, 5, false},
                               Placement{&snowParticles, 5, true}, Placement{&snowDarkParticles, 5, false}}) {
        if (!p.particles->instance) continue;
        engine::Transform& t = p.particles->instance->transform();
        t.setPosition(at + engine::Vector3::up() + forward * p.ahead);
        // This replaces the height from the line above, so looking up or down changes only the
        // horizontal offset. With the camera at height 3, forward (0, -0.6, 0.8) and distance 5,
        // the height is first 1, then 5, while z stays 4 ahead.
        SetHeight(t, at.y + 2);
        if (p.turned) t.setRotation(camera.rotation());
    }
}

void EnvironmentManagerGame::PlaceFogObject(engine::Transform& camera) {
    if (!currentFog) return;
    const engine::Vector3 at = camera.position();
    const engine::Vector3 forward = camera.forward();
    const float d = currentFogDistance;
    const float truckHeight = truckTransform->position().y;
    engine::Transform& fog = currentFog->transform();
    fog.setPosition({at.x + forward.x * d, truckHeight + forward.y * d, at.z + forward.z * d});
    // Ties the fog to the truck's height instead of the camera's tilt; only x and z of the
    // position above remain.
    SetHeight(fog, truckHeight + 0.5f);
    const engine::Vector3 euler = camera.eulerAngles();
    // The pitch is left out, so the fog does not tip forward or back with the camera, while yaw
    // and roll follow it.
    fog.setRotation(engine::Quaternion::Euler({0, euler.y, euler.z}));

    // The haze takes the sun's colour, washed towards grey, at the sun's brightness.
    const Fog* volume = currentFog->Get<Fog>();
    engine::Material* material = volume ? volume->FogMat.get() : nullptr;
    const engine::Light* sun = skyMain->light.get();
    if (!material || !sun) return;
    const engine::Color l = sun->color;
    // m is the mean of the three channels, and each channel moves halfway to it. A sun of (1, 0.8,
    // 0.6) at intensity 0.5 has m = 0.8 and gives (0.45, 0.4, 0.35).
    const float m = (l.r + l.g + l.b) / 3;
    const float i = sun->intensity;
    // Alpha is read back and written unchanged, because the tween started by PlaceFog may still be
    // fading it in.
    const float alpha = material->GetColor(engine::Material::kMainColor).a;
    material->SetColor(engine::Material::kMainColor,
                       {(m + l.r) / 2 * i, (m + l.g) / 2 * i, (m + l.b) / 2 * i, alpha});
}

namespace {

// One spray pair: in rain the rain spray shows while moving and a pending stop is called off; in snow the same
// with the snow spray; standing still, one stop at a time hides both later. Other weather leaves them.
template <class StartStop>
void StepSpray(EnvironmentManagerGame& environment, bool moving, engine::GameObject& rain, engine::GameObject& snow,
               engine::RoutineHandle& stop, StartStop startStop) {
    using WeatherCondition = EnvironmentManagerGame::WeatherCondition;
    const WeatherCondition weather = environment.currentWeatherCondition;
    if (weather != WeatherCondition::Rainy && weather != WeatherCondition::Snowy) return;
    if (moving) {
        (weather == WeatherCondition::Rainy ? rain : snow).SetActive(true);
        environment.StopRoutine(stop);
        // Emptying the handle lets the next standstill start a fresh stop with its full delay.
        stop = {};
    } else if (!stop.IsRunning()) {
        // Starts only when no stop is running, so the delay counts from the first frame of
        // standing still and is not pushed back by later ones.
        stop = startStop();
    }
}

}  // namespace

// Truck and trailer are judged apart, each with its own speed source, threshold and stop handle,
// so one may still spray while the other is stopping. A missing vehicle or body counts as standing
// still.
void EnvironmentManagerGame::StepSprays() {
    engine::GameObject* rain = rainParticlesForTruck.instance.get();
    engine::GameObject* snow = snowParticlesForTruck.instance.get();
    if (rain && snow && truckTransform) {
        const auto* vehicle = truckTransform->gameObject().Get<platform::vehicle::VehicleController>();
        const bool moving = vehicle && vehicle->speed > kTruckSpraySpeed;
        StepSpray(*this, moving, *rain, *snow, stoppedParticlesCor,
                  [this] { return StartRoutine(StopParticles(kSprayStopSeconds)); });
    }
    if (trailerTransform && rainParticlesForTrailer && snowParticlesForTrailer) {
        const auto* body = trailerTransform->gameObject().Get<engine::Rigidbody>();
        const bool moving = body && body->velocity().Magnitude() > kTrailerSpraySpeed;
        StepSpray(*this, moving, *rainParticlesForTrailer, *snowParticlesForTrailer, stoppedParticlesCorTrailer,
                  [this] { return StartRoutine(StopParticlesTrailer(kSprayStopSeconds)); });
    }
}

engine::Routine EnvironmentManagerGame::StopParticles(float seconds) {
    co_await engine::Wait::GameSeconds(seconds);
    // The instances are tested after the wait, since the weather objects may have been taken away
    // meanwhile.
    for (const WeatherObject* spray : {&rainParticlesForTruck, &snowParticlesForTruck})
        if (spray->instance) spray->instance->SetActive(false);
    stoppedParticlesCor = {};
}

engine::Routine EnvironmentManagerGame::StopParticlesTrailer(float seconds) {
    co_await engine::Wait::GameSeconds(seconds);
    for (const auto* spray : {&rainParticlesForTrailer, &snowParticlesForTrailer})
        if (*spray) (*spray)->SetActive(false);
    stoppedParticlesCorTrailer = {};
}

void EnvironmentManagerGame::StepReflections() {
    // In the showroom, in the garage or without a sky in use, reflection and flare stay as they
    // were last set.
    if (showroomActivated || inGarage || !todSkyGame) return;
    const float hour = todSkyGame->Cycle.Hour;
    // Night crosses midnight, hence the "or": 23 and 3 are night, while exactly 18 and exactly 6
    // still count as day.
    const bool night = hour > kReflectionNightFrom || hour < kReflectionNightTo;
    engine::RenderSettings::Current().customReflection = night ? reflectionCubemapNight : reflectionCubemapDay;
    if (lf) lf->setEnabled(!night);
}

}  // namespace Jov
