#pragma once

#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/rendering/Material.h"
#include "engine/resources/Cubemap.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "engine/resources/Template.h"
#include "engine/resources/Texture.h"
#include "models/profile/WeatherCondition.h"
#include "presentation/Decals.h"
#include "truck/GarageReference.h"

namespace engine {
class LensFlare;
class Shader;
}  // namespace engine

namespace platform::sky {
class Sky;
class SkyClock;
}  // namespace platform::sky

namespace Jov {

class TruckProperties;
struct TruckPool;
enum class JovSceneType : int;

// The live environment of a scene: the world's time of day and weather.
//
// What it promises:
// - Every scene load starts Sunny, with the sky taking the Sunny preset at once and no weather objects. Offline
//   the weather then changes at random, first after 200 to 400 s and then every 230 to 430 s of game time; there
//   is never more than one weather routine, a scene load replaces it, and going online stops it, so an online
//   drive stays Sunny.
// - 2 s of game time after it first starts it raises Time.OnSunrise or Time.OnSunset, whichever the sky's hour
//   gives, so every day-and-night listener learns the state once per scene.
// - One blender acts on skyMain: this one. The main sky's clock runs a 20-minute game day from the hour the game
//   manager keeps.
// - The rain on the cab windows is the cab's to decide (InteriorSystem): this component only ever hides it, or
//   asks the cab to decide again.
// - Everything runs on game time, so a pause holds the weather, the spray stops and the first sun event.
//
// It is also the registry of shared scene objects other parts read: objects placed without a parent in the game
// world are gathered under its object; it holds the city's content roots, the road pieces that close the city
// towards the port, airport and offroad areas, and where the player comes out of each club.
class EnvironmentManagerGame : public engine::Component {
public:
    using WeatherCondition = MAVO3::Server::Domain::Models::WeatherCondition;

    // A weather object: the template it is copied from (a scene value) and the live copy.
    struct WeatherObject {
        engine::Ref<engine::Template> prefab;
        engine::Ref<engine::GameObject> instance;
    };
    // A fog volume of one weather: its template carries a Fog component; the live copy paints with a material
    // of its own whose alpha fades in from 0, and floats `distance` ahead of the camera.
    struct WeatherFog {
        engine::Ref<engine::Template> prefab;
        float distance = 0;
        engine::Ref<engine::GameObject> instance;
        std::unique_ptr<engine::Material> material;
        float alpha = 0;
    };

    static inline engine::Ref<EnvironmentManagerGame> Instance;

    static constexpr float kDayLengthMinutes = 20;
    static constexpr float kFirstChangeMinSeconds = 200;
    static constexpr float kFirstChangeMaxSeconds = 400;
    // Added to every later delay: the new fog's fade.
    static constexpr float kChangeFadeSeconds = 30;
    static constexpr float kSunEventDelaySeconds = 2;
    static constexpr float kStartFogDensity = 0.001f;
    // The sky snaps to its preset at a scene load, then drifts at the scene's rate once the weather changes.
    static constexpr float kSnapMultiplier = 2000;
    static constexpr float kDriftMultiplier = 0.64f;
    static constexpr float kSprayStopSeconds = 2;
    static constexpr float kTruckSpraySpeed = 5;     // km/h
    static constexpr float kTrailerSpraySpeed = 0.3f;  // m/s
    static constexpr float kTriggerBlinkAhead = 20;
    static constexpr float kBlinkSeconds = 2;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr const char* kReflectionDayPath = "ReflectionDay";
    static constexpr const char* kReflectionNightPath = "ReflectionNight";
    static constexpr const char* kEmissionColor = "_EmissionColor";
    static constexpr const char* kCubemap = "_Cubemap";

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;
    // Cleared so nothing re-parents under an environment that is gone.
    void OnDestroyed() override;

    // ---- weather ----
    // Makes the weather current, heads the sky for its preset and raises GamePlay.WeatherChanged.
    void CheckCurrentWeather(WeatherCondition weather);
    // Places the weather's objects; every fade takes fogTime, whatever the duration says.
    void SetEnvironmentMaterials(WeatherCondition weather, float duration);
    void SetWeatherSunny(float duration);
    void SetWeatherCloudy(float duration);
    void SetWeatherRainy(float duration);
    void SetWeatherLightRainy(float duration);
    void SetWeatherSnowy(float duration);
    void SetWeatherSnowyDark(float duration);
    void SetWeatherDusty(float duration);
    void SetWeatherFoggy(float duration);
    void SetWeatherLessFoggy(float duration);
    // Destroys every live weather object at once and takes the rain off the cab windows.
    void DestroyWeatherObjects();
    // Off hides the truck's three rain windows; on has the cab decide them again.
    void SetRainWindow(bool show);
    // The scene-load weather and clock set-up.
    void SetTODSky();
    void SnowDecalStartStop(bool start);
    void DecalController();
    // A sky flash; both light intensities come back 0.2 s later.
    void LightningBolts();

    // Whether the clock of the main sky reads night now; day without a sky or a clock.
    bool SkyClockAtNight() const;
    // The fog density the frame step heads for at an hour of the main sky, by night or day.
    static float FogDensityTarget(float hour, bool night);

    // ---- sky ----
    // The main sky; its light is the sun.
    engine::Ref<platform::sky::Sky> skyMain;
    // The sky in use and its clock; the main menu's show switches its object on.
    engine::Ref<platform::sky::Sky> todSkyGame;
    engine::Ref<platform::sky::SkyClock> todTimeGame;
    // One preset per weather; only their parameters are read.
    engine::Ref<platform::sky::Sky> skySunnyDay;
    engine::Ref<platform::sky::Sky> skySunnyClearDay;
    engine::Ref<platform::sky::Sky> skySunnyCloudyDay;
    engine::Ref<platform::sky::Sky> skyCloudyDay;
    engine::Ref<platform::sky::Sky> skyRainDay;
    engine::Ref<platform::sky::Sky> skyLightRainDay;
    engine::Ref<platform::sky::Sky> skySnowDay;
    engine::Ref<platform::sky::Sky> skySnowDarkDay;
    engine::Ref<platform::sky::Sky> skyDustDay;
    engine::Ref<platform::sky::Sky> skyFoggyDay;
    engine::Ref<platform::sky::Sky> skyLessFoggyDay;
    // The preset the main sky approaches.
    engine::Ref<platform::sky::Sky> currentSky;
    // The approach's rate per second of game time.
    float multiplier = kDriftMultiplier;

    // ---- weather ----
    WeatherCondition currentWeatherCondition = WeatherCondition::None;
    WeatherCondition randomizeWeatherCondition = WeatherCondition::None;
    // The rain or snow particle object now shown (the first child of the weather's particle copy; it carries the
    // weather's sound), none in other weather.
    engine::Ref<engine::GameObject> currentWeatherParticle;
    // The fade of a weather change's fog and snow, in seconds.
    float fogTime = kChangeFadeSeconds;
    // Not 0: snowfall places no objects.
    int rndSnowy = 0;
    // Either set: new rain and snow start hidden.
    bool GarageEnteredBool = false;
    bool ShowRoomEnteredBool = false;

    // ---- fog volumes, precipitation, flares ----
    WeatherFog sunnyFog;
    WeatherFog rainFog;
    WeatherFog lightrainFog;
    WeatherFog snowFog;
    WeatherFog snowDarkFog;
    WeatherFog cloudyFog;
    WeatherFog dustFog;
    WeatherFog FoggyFog;
    WeatherFog LessFoggyFog;
    engine::Ref<engine::GameObject> currentFog;
    float currentFogDistance = 0;
    WeatherObject rainParticles;
    WeatherObject lightrainParticles;
    WeatherObject snowParticles;
    WeatherObject snowDarkParticles;
    // The sun's glare for the outside cameras and for the cab camera.
    WeatherObject sunnyLensFlares;
    WeatherObject sunnyLensFlaresInside;
    // The glare under the sky in use, off by night.
    engine::Ref<engine::LensFlare> lf;

    // ---- fog and barrier glow ----
    engine::Color dayColor{0.9f, 0.85f, 0.8f, 1};
    engine::Color targetColor;
    engine::Color fogColor;
    engine::Color currentFogColor;
    float targetDensity = 0;
    engine::Ref<engine::Material> barrierMaterial;
    engine::Ref<engine::Material> barrierMaterial2;
    engine::Ref<engine::Material> barrierMaterial3;
    engine::Color barrierEmissionColor = engine::Color::white();
    engine::Color barrierNoEmissionColor = engine::Color::black();

    // ---- reflections ----
    engine::Ref<engine::Cubemap> reflectionCubemapDay;
    engine::Ref<engine::Cubemap> reflectionCubemapNight;
    engine::Ref<engine::Cubemap> reflectionShowRoom;

    // ---- snow on the decals ----
    std::vector<Decals> decalForWeather;
    engine::Ref<engine::Texture> _decalSnowy;
    engine::Ref<engine::Texture> _decalDusty;
    // How far snow covers the decals, 0 to 1.
    float snowRange = 0;
    float dustRange = 0;
    engine::Ref<engine::Shader> DefaultBumpSpecularShader;
    engine::Ref<engine::Shader> DefaultShader;
    engine::Ref<engine::Shader> DefaultShaderCutOut;
    engine::Ref<engine::Shader> SnowShader;
    static constexpr const char* SnowDecalTexture = "_DECAL";

    // ---- the truck ----
    engine::Ref<engine::Transform> truckTransform;
    engine::Ref<TruckProperties> truckProperties;
    // The camera the weather objects follow.
    engine::Ref<engine::Transform> cameraTransform;
    // A trigger that rides with the player's truck, 20 units ahead while a blink lasts.
    engine::Ref<engine::Template> trafficTriggerTruck;
    engine::Ref<engine::Transform> truckTriggerTransform;
    bool onceBLink = false;
    // The spray behind the truck; the copies are made under each truck that spawns.
    WeatherObject rainParticlesForTruck;
    WeatherObject snowParticlesForTruck;
    engine::Ref<engine::Transform> trailerTransform;
    engine::Ref<engine::GameObject> rainParticlesForTrailer;
    engine::Ref<engine::GameObject> snowParticlesForTrailer;
    engine::RoutineHandle stoppedParticlesCor;
    engine::RoutineHandle stoppedParticlesCorTrailer;

    // ---- flags ----
    // Whether the sky clock is at night; the ambience at a game-scene start and the street lights follow it.
    bool isNight = false;
    bool showroomActivated = false;
    bool inGarage = false;
    GarageReference currentGarage;

    // ---- registry ----
    engine::Ref<engine::GameObject> cityParent;
    // Its parent object is the whole city detail block.
    engine::Ref<engine::GameObject> cityDetailsParent;
    engine::Ref<engine::GameObject> cityPortConnector;
    engine::Ref<engine::GameObject> cityAirportConnector;
    engine::Ref<engine::GameObject> cityOffroadConnector;
    engine::Ref<engine::Transform> club1ExitPosition;
    engine::Ref<engine::Transform> club2ExitPosition;
    // The street-light pool: one real spot light per lamp shape, moved onto the lamp the player last entered.
    engine::Ref<engine::GameObject> spotSingleLight;
    engine::Ref<engine::GameObject> spotDoubleLight;
    engine::Ref<engine::GameObject> spotDoubleSecLight;
    engine::Ref<engine::GameObject> spotSingleSmallLight;
    engine::Ref<engine::GameObject> spotHighBeamLight;
    // The easing of a wiper's sweep, out and back.
    engine::Curve wiperAnimationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    // The seated passengers a cab can take, by passenger id from 1.
    std::vector<engine::Ref<engine::Template>> hitchHikingSittingPersons;
    // The figures a roadside pick-up area shows, each carrying its passenger id and fare.
    std::vector<engine::Ref<engine::Template>> hitchHikingStandingPersons;
    // The truck wash: its foam (with its spray nozzles), its water, the foam bubbles, what the foam's rays may
    // land on, and the windscreen's dirt picture a wash puts back.
    engine::Ref<engine::Template> bubbleForWash;
    engine::Ref<engine::Template> waterRootTemplate;
    std::vector<engine::Ref<engine::Template>> bubbles;
    engine::LayerMask layerMaskCarWash;
    // What pedestrians stand on, and what stops them walking on.
    engine::LayerMask layersForCitizens;
    engine::LayerMask layersForCitizensWalking;
    engine::Ref<engine::Texture> bugWindow1;

private:
    // ---- routines ----
    engine::Routine DelayTOD();
    engine::Routine RandomChangeWeatherCondition(float seconds);
    engine::Routine BlinkFalser(float seconds);
    engine::Routine BoltInst(float dayIntensity, float nightIntensity);
    engine::Routine StopParticles(float seconds);
    engine::Routine StopParticlesTrailer(float seconds);

    // ---- handlers ----
    void OnShowroomTruckSpawned(TruckPool& truck);
    void OnMyTrucksTruckSpawned(TruckPool& truck);
    void OnGameTruckSpawned(TruckPool& truck);
    void OnGameCameraSpawned(engine::Transform* camera);
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnGarageSpawned(GarageReference& garage);
    void OnBlink();
    void OnChangedCamera();
    void OnSunrise();
    void OnSunset();

    // ---- steps ----
    void PlaceTruckTrigger();
    // Copies the weather's particles, shown unless the player is in a garage or the showroom; the first child
    // becomes the current weather particle. False when there was nothing to copy.
    bool PlaceParticles(WeatherObject& particles);
    void PlaceFog(WeatherFog& fog);
    void PlaceSunnyFlares();
    void DestroySunnyFlares();
    void StopWeatherRoutine();
    // The frame step's fog colour, density and barrier glow.
    void StepFogAndGlow();
    void PlaceWeatherObjects(engine::Transform& camera);
    void PlaceFogObject(engine::Transform& camera);
    void StepSprays();
    void StepReflections();
    std::vector<engine::GameObject*> LiveFogs() const;
    const engine::Ref<platform::sky::Sky>* PresetOf(WeatherCondition weather) const;

    EventHooks _hooks;
    bool _sunEventStarted = false;
    // The menu scene's weather changes fade in a second.
    bool _menuScene = false;
    engine::Tween _snowTween;
    engine::RoutineHandle weatherRoutine;
};

}  // namespace Jov
