#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/SceneEnvironment.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "models/profile/WeatherCondition.h"
#include "multiplayer/NetworkManager.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/Fog.h"
#include "presentation/QualityManager.h"
#include "support/SeedTruckFixture.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace {

namespace Ev = Jov::Events;
using engine::App;
using Jov::JovCameraTypeGame;
using MAVO3::Server::Domain::Models::WeatherCondition;
using platform::sky::SkyClock;

// What the environment tells the world, in order: weathers, sunrises and sunsets.
class WorldHeard : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnEnabled() override {
        _hooks.AddLinked(this, Ev::GamePlay::WeatherChanged, [this](WeatherCondition w) {
            heard.push_back("weather " + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(w)));
        });
        _hooks.AddLinked(this, Ev::Time::OnSunrise, [this] { heard.push_back("sunrise"); });
        _hooks.AddLinked(this, Ev::Time::OnSunset, [this] { heard.push_back("sunset"); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& h : heard) n += h == line;
        return n;
    }
    int Weathers() const {
        int n = 0;
        for (const std::string& h : heard) n += h.rfind("weather ", 0) == 0;
        return n;
    }

private:
    Jov::EventHooks _hooks;
};

// The seed truck on a device whose quality is Normal, the game's environment as content builds it, the sky
// clock's hooks installed by the environment manager, and the truck and the main camera announced.
class GameEnvironmentTest : public content_test::SeedTruckFixture {
protected:
    GameEnvironmentTest() {
        App::Test::SetMemoryMB(kNormalDeviceMB);
        NewObject("Quality")->Add<Jov::QualityManager>();
        content::RegisterEnvironmentAssets();
        NewObject("EnvironmentManager")->Add<Jov::EnvironmentManager>()->Init();
        heard = NewObject("Heard")->Add<WorldHeard>();
        truck = PlaceTruck();
    }
    ~GameEnvironmentTest() override { App::Test::SetMemoryMB(kHeadlessDeviceMB); }

    // The environment at `hour`, started.
    Jov::EnvironmentManagerGame& Build(float hour = 12) {
        engine::GameObject* root = NewObject("EnvironmentManagerGame");
        environment = root->Add<Jov::EnvironmentManagerGame>();
        content::BuildEnvironmentWeather(*root, *environment);
        environment->skyMain->Cycle.Hour = hour;
        Step();
        Jov::TruckPool pool("truck", truck->Get<Jov::VehicleController>(), truck->Get<Jov::TruckProperties>());
        Ev::Spawn::GameTruckSpawned.Call(pool);
        Ev::Camera::GameCameraSpawned.Call(&cameras->mainCamera->transform());
        return *environment;
    }
    void LoadCompleted() { Ev::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::GameScene); }
    // Long waits in coarse frames; the sky clock still steps every 0.02 s.
    void Wait(double seconds) { runtime().StepSeconds(seconds, 0.25); }
    Jov::TruckProperties& Parts() { return Cab(truck); }
    bool RainShown() { return Parts().frontRainWindow->activeSelf() && Parts().leftRainWindow->activeSelf(); }
    static float Alpha(const Jov::EnvironmentManagerGame::WeatherFog& fog) {
        const auto* volume = fog.instance ? fog.instance->Get<Jov::Fog>() : nullptr;
        return volume && volume->FogMat ? volume->FogMat->GetColor(engine::Material::kMainColor).a : -1;
    }

    static constexpr int kNormalDeviceMB = 6000;
    static constexpr int kHeadlessDeviceMB = 4096;

    WorldHeard* heard = nullptr;
    engine::GameObject* truck = nullptr;
    Jov::EnvironmentManagerGame* environment = nullptr;
};

// 2 s of game time after it starts, the environment tells the day or the night once, as the sky's hour gives.
TEST_F(GameEnvironmentTest, TheFirstSunEventComesTwoSecondsAfterTheStartAsTheHourGives) {
    struct Case {
        float hour;
        const char* told;
    };
    for (const Case& c : {Case{12, "sunrise"}, Case{22.5f, "sunset"}, Case{3, "sunset"}}) {
        SCOPED_TRACE(c.hour);
        heard->heard.clear();
        Build(c.hour);
        StepSeconds(1.9);
        EXPECT_TRUE(heard->heard.empty());
        StepSeconds(0.2);
        EXPECT_EQ(heard->heard, std::vector<std::string>{c.told});
        StepSeconds(5);
        EXPECT_EQ(heard->heard.size(), 1u) << "once per scene";
        engine::World::DestroyNow(&environment->gameObject());
    }
}

// Offline, a load is Sunny at once, with no weather objects; after the drawn delay the drawn weather comes with
// its objects, its fog fading in over 30 s and its rain or snow in front of the camera.
TEST_F(GameEnvironmentTest, ALoadIsSunnyAtOnceAndTheDrawnWeatherFollowsAfterTheDrawnDelay) {
    Jov::EnvironmentManagerGame& env = Build();
    cameras->mainCamera->transform().setPosition({10, 3, -4});
    engine::Random::Seed(88);
    // The delay is the load's first draw.
    const engine::Random::State before = engine::Random::GetState();
    const float delay = engine::Random::Float(200, 400);
    engine::Random::SetState(before);
    heard->heard.clear();
    LoadCompleted();
    EXPECT_EQ(heard->heard, std::vector<std::string>{"weather Sunny"});
    EXPECT_EQ(env.currentWeatherCondition, WeatherCondition::Sunny);
    EXPECT_EQ(env.currentSky, env.skySunnyDay);
    EXPECT_FLOAT_EQ(env.multiplier, Jov::EnvironmentManagerGame::kSnapMultiplier);
    Step();
    EXPECT_FLOAT_EQ(env.skyMain->Clouds.Coverage, env.skySunnyDay->Clouds.Coverage) << "the preset taken at once";
    EXPECT_FALSE(env.currentFog) << "no Sunny objects at a load";
    EXPECT_FALSE(env.sunnyLensFlares.instance);

    Wait(delay - 1);
    EXPECT_EQ(heard->Weathers(), 1);
    ASSERT_TRUE(StepUntil([&] { return heard->Weathers() == 2; }, 120));
    const WeatherCondition drawn = env.currentWeatherCondition;
    EXPECT_EQ(env.randomizeWeatherCondition, drawn);
    EXPECT_EQ(heard->heard.back(), "weather " + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(drawn)));
    EXPECT_FLOAT_EQ(env.multiplier, Jov::EnvironmentManagerGame::kDriftMultiplier);
    EXPECT_FLOAT_EQ(env.fogTime, 30);
    if (drawn != WeatherCondition::SnowyDark) {
        ASSERT_TRUE(env.currentFog);
        const Jov::EnvironmentManagerGame::WeatherFog* fog = nullptr;
        for (const auto* kind : {&env.sunnyFog, &env.rainFog, &env.lightrainFog, &env.snowFog, &env.cloudyFog,
                                 &env.dustFog, &env.FoggyFog, &env.LessFoggyFog})
            if (kind->instance == env.currentFog) fog = kind;
        ASSERT_NE(fog, nullptr);
        EXPECT_LT(Alpha(*fog), 0.05f);
        StepSeconds(15);
        EXPECT_GT(Alpha(*fog), 0.05f);
        EXPECT_LT(Alpha(*fog), fog->alpha);
        StepSeconds(15.1);
        EXPECT_NEAR(Alpha(*fog), fog->alpha, 1e-4f);
    }
    if (env.currentWeatherParticle) {
        const engine::Transform& eye = cameras->mainCamera->transform();
        const engine::Vector3 at = env.currentWeatherParticle->parent()->transform().position();
        EXPECT_FLOAT_EQ(at.y, eye.position().y + 2);
        EXPECT_GT(engine::Vector3::Dot(at - eye.position(), eye.forward()), 4) << "ahead of the camera";
    }
}

// A drive starts at the hour the game manager carries from the menu's sky, and the clock runs a 20-minute day.
TEST_F(GameEnvironmentTest, ALoadSetsTheSkyToTheCarriedHourAndRunsTheClock) {
    auto* game = NewObject("Root")->Add<Jov::GameManager>();
    game->setEnabled(false);
    game->currentHour = 21.25f;
    Jov::EnvironmentManagerGame& env = Build(12);
    LoadCompleted();
    EXPECT_FLOAT_EQ(env.skyMain->Cycle.Hour, 21.25f);
    ASSERT_TRUE(env.todTimeGame);
    EXPECT_TRUE(env.todTimeGame->ProgressTime);
    StepSeconds(60);
    EXPECT_NEAR(env.skyMain->Cycle.Hour, 21.25f + 1.2f, 0.05f);
}

// A scene load replaces the running weather routine: after three more loads one change comes, not four. Online
// no routine runs, and one that runs ends as the game connects.
TEST_F(GameEnvironmentTest, ThereIsAtMostOneWeatherRoutineAndNoneOnline) {
    Build();
    for (int load = 0; load < 4; ++load) LoadCompleted();
    heard->heard.clear();
    Wait(401);
    EXPECT_EQ(heard->Weathers(), 1) << "one routine's change";

    // Connected with a change under way: it never comes, nor any after the next load.
    auto* network = NewObject("Network")->Add<TorvenNet_::Management::General::NetworkManager>();
    network->IsConnected = true;
    heard->heard.clear();
    Wait(500);
    EXPECT_EQ(heard->Weathers(), 0) << "going online stops it";
    LoadCompleted();
    EXPECT_EQ(environment->currentWeatherCondition, WeatherCondition::Sunny);
    heard->heard.clear();
    Wait(1000);
    EXPECT_EQ(heard->Weathers(), 0);
}

// The sky clock's steps tell sunrise and sunset through the game's hooks; the sunset takes the sun's flares
// away; a step across midnight tells nothing.
TEST_F(GameEnvironmentTest, ClockStepsTellTheSunsHoursAndTheSunsetTakesTheFlares) {
    Jov::EnvironmentManagerGame& env = Build(17.9f);
    StepSeconds(2.5);
    env.SetEnvironmentMaterials(WeatherCondition::Sunny, 5);
    ASSERT_TRUE(env.sunnyLensFlares.instance);
    ASSERT_TRUE(env.sunnyLensFlaresInside.instance);
    EXPECT_FALSE(env.sunnyLensFlaresInside.instance->activeSelf()) << "the cab's glare waits for the cab camera";
    SkyClock& clock = *env.skyMain->gameObject().Get<SkyClock>();

    struct Case {
        float from;
        float hours;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {17.9f, 0.2f, {"sunset"}},
        {5, 14, {"sunrise", "sunset"}},
        {23, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        heard->heard.clear();
        SkyClock::Test::SetDateTime(clock, {c.from, 1, 6, 2024});
        SkyClock::Test::AdvanceHours(clock, c.hours);
        EXPECT_EQ(heard->heard, c.told);
    }
    EXPECT_TRUE(log().Contains("OnSunrise"));
    EXPECT_TRUE(log().Contains("OnSunset"));
    EXPECT_TRUE(env.isNight);
    EXPECT_FALSE(env.sunnyLensFlares.instance);
    EXPECT_FALSE(env.sunnyLensFlaresInside.instance);
}

TEST_F(GameEnvironmentTest, TheFogDensityHeadsForTheHoursTarget) {
    Jov::EnvironmentManagerGame& env = Build();
    struct Case {
        float hour;
        float target;
    };
    for (const Case& c : {Case{18.5f, 0.0002f}, Case{19.5f, 0.0025f}, Case{12, 0.0015f}, Case{6, 0.0002f}}) {
        SCOPED_TRACE(c.hour);
        env.skyMain->Cycle.Hour = c.hour;
        const float density = engine::RenderSettings::Current().fogDensity;
        Step();
        EXPECT_FLOAT_EQ(env.targetDensity, c.target);
        EXPECT_LT(std::abs(engine::RenderSettings::Current().fogDensity - c.target), std::abs(density - c.target) + 1e-9f);
    }
}

// The cab decides the rain on the windows: rain seen from outside leaves them off, the cab camera shows them,
// and the sun after the rain takes them away for every camera.
TEST_F(GameEnvironmentTest, RainOnTheWindowsFollowsTheCabsRuleAndGoesWithTheRain) {
    Jov::EnvironmentManagerGame& env = Build();
    const auto change = [&](WeatherCondition weather) {
        env.DestroyWeatherObjects();
        env.CheckCurrentWeather(weather);
        env.SetEnvironmentMaterials(weather, 5);
    };
    SetCamera(JovCameraTypeGame::TPS);
    change(WeatherCondition::Rainy);
    EXPECT_TRUE(env.rainParticles.instance);
    EXPECT_FALSE(RainShown()) << "outside the cab";
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_TRUE(RainShown());
    change(WeatherCondition::Sunny);
    EXPECT_FALSE(RainShown());
    SetCamera(JovCameraTypeGame::TPS);
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_FALSE(RainShown());
}

// Snow behind a moving trailer: its snow spray shows while it moves faster than 0.3; a stop hides both sprays 2 s
// later, and moving again before then calls the stop off.
TEST_F(GameEnvironmentTest, ATrailersSnowSprayShowsWhileItMovesAndGoesTwoSecondsAfterItSlows) {
    Jov::EnvironmentManagerGame& env = Build();
    engine::GameObject* trailer = NewObject("Trailer");
    auto* body = trailer->Add<engine::Rigidbody>();
    body->useGravity = false;
    env.trailerTransform = &trailer->transform();
    env.rainParticlesForTrailer = engine::GameObject::Create("RainSpray", trailer);
    env.snowParticlesForTrailer = engine::GameObject::Create("SnowSpray", trailer);
    env.rainParticlesForTrailer->SetActive(false);
    env.snowParticlesForTrailer->SetActive(false);
    env.CheckCurrentWeather(WeatherCondition::Snowy);

    const auto move = [&](float speed) {
        body->setVelocity({speed, 0, 0});
        Step();
    };
    move(1);
    EXPECT_TRUE(env.snowParticlesForTrailer->activeSelf());
    EXPECT_FALSE(env.rainParticlesForTrailer->activeSelf());
    move(0.2f);
    StepSeconds(1);
    move(1);
    move(0.2f);
    StepSeconds(1.5);
    EXPECT_TRUE(env.snowParticlesForTrailer->activeSelf()) << "the first stop was called off";
    StepSeconds(0.6);
    EXPECT_FALSE(env.snowParticlesForTrailer->activeSelf());
    EXPECT_FALSE(env.rainParticlesForTrailer->activeSelf());
}

// Sunny by day: the outside cameras show the sun's glare and the cab camera its own; the top camera hides the
// fog; by night no glare, the night's reflections and the sky's own glare off.
TEST_F(GameEnvironmentTest, CamerasChooseTheSunsGlareAndTheTopCameraHidesTheFog) {
    Jov::EnvironmentManagerGame& env = Build(12);
    StepSeconds(2.5);
    env.CheckCurrentWeather(WeatherCondition::Sunny);
    env.SetEnvironmentMaterials(WeatherCondition::Sunny, 5);
    struct Case {
        JovCameraTypeGame camera;
        bool outsideGlare;
        bool cabGlare;
        bool fog;
    };
    for (const Case& c : {Case{JovCameraTypeGame::Inside, false, true, true}, Case{JovCameraTypeGame::TPS, true, false, true},
                          Case{JovCameraTypeGame::Top, true, false, false}, Case{JovCameraTypeGame::Orbit, true, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.camera));
        SetCamera(c.camera);
        EXPECT_EQ(env.sunnyLensFlares.instance->activeSelf(), c.outsideGlare);
        EXPECT_EQ(env.sunnyLensFlaresInside.instance->activeSelf(), c.cabGlare);
        EXPECT_EQ(env.sunnyFog.instance->activeSelf(), c.fog);
    }
    Step();
    ASSERT_TRUE(env.lf);
    EXPECT_TRUE(env.lf->enabled());
    EXPECT_EQ(engine::RenderSettings::Current().customReflection, env.reflectionCubemapDay);

    env.skyMain->Cycle.Hour = 21;
    env.isNight = true;
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_FALSE(env.sunnyLensFlares.instance->activeSelf());
    EXPECT_FALSE(env.sunnyLensFlaresInside.instance->activeSelf());
    Step();
    EXPECT_FALSE(env.lf->enabled());
    EXPECT_EQ(engine::RenderSettings::Current().customReflection, env.reflectionCubemapNight);
}

// Snow covers the decals over the fade and goes again: snow shader and picture while it lies, then each
// decal's shader by its kind back, and grass the one it had.
TEST_F(GameEnvironmentTest, SnowCoversTheDecalsAndTheirOwnShadersComeBack) {
    Jov::EnvironmentManagerGame& env = Build();
    ASSERT_EQ(env.decalForWeather.size(), 3u);
    ASSERT_TRUE(env.SnowShader);
    engine::Material& grass = *env.decalForWeather[2].defaultMaterial;
    engine::Shader* grassShader = grass.shader();
    env.fogTime = 2;
    env.SetEnvironmentMaterials(WeatherCondition::Snowy, 5);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(env.snowRange, 1);
    for (const Jov::Decals& decal : env.decalForWeather) {
        SCOPED_TRACE(decal.name);
        EXPECT_TRUE(decal.snow);
        EXPECT_EQ(decal.defaultMaterial->shader(), env.SnowShader.get());
        EXPECT_EQ(decal.defaultMaterial->GetTexture(Jov::EnvironmentManagerGame::SnowDecalTexture), env._decalSnowy.get());
    }
    env.SetEnvironmentMaterials(WeatherCondition::Sunny, 5);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(env.snowRange, 0);
    EXPECT_EQ(env.decalForWeather[0].defaultMaterial->shader(), env.DefaultShaderCutOut.get());
    EXPECT_EQ(env.decalForWeather[1].defaultMaterial->shader(), env.DefaultBumpSpecularShader.get());
    EXPECT_EQ(grass.shader(), grassShader) << "grass gets its own shader back, not the snow's";
    EXPECT_NE(grassShader, env.SnowShader.get());
}

// A flash by day lights both the day and the night, and 0.2 s later both are as they were.
TEST_F(GameEnvironmentTest, AFlashByDayLeavesBothLightIntensitiesAsTheyWere) {
    Jov::EnvironmentManagerGame& env = Build(12);
    platform::sky::Sky& sky = *env.todSkyGame;
    const float day = sky.Day.LightIntensity;
    const float night = sky.Night.LightIntensity;
    env.LightningBolts();
    EXPECT_GE(sky.Day.LightIntensity, 2);
    EXPECT_EQ(sky.Night.LightIntensity, sky.Day.LightIntensity);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(sky.Day.LightIntensity, day);
    EXPECT_FLOAT_EQ(sky.Night.LightIntensity, night);
}

}  // namespace
