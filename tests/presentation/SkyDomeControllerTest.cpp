/*
 * Drives a sky dome controller through weather, sun events and frame time, and checks which preset
 * it picks and how the live sky follows it. The fixture builds the dome inactive, the tests set
 * the scene values they need, and Start() then wakes the dome and runs one frame. Values the
 * controller reads at its start must therefore be set before that call. Presets are compared by
 * identity, while blending is checked on the values of the live sky.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/groups/Time.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Gradient.h"
#include "models/profile/WeatherCondition.h"
#include "platform/sky/Sky.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/SkyDomeController.h"
#include "support/EngineTest.h"

namespace {

using MAVO3::Server::Domain::Models::WeatherCondition;
using platform::sky::Sky;

// The same colour sits at both ends, with alpha 1 at both, so sampling anywhere between gives that
// colour. A blend of two such gradients can then be checked with one sample.
engine::Gradient FlatGradient(engine::Color color) {
    return engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}});
}

// A sky dome with a live sky and ten presets, built inactive so the scene values are in place before it wakes.
class SkyDomeControllerTest : public testing_support::EngineTest {
protected:
    SkyDomeControllerTest() {
        root = NewObject("SkyDome");
        root->SetActive(false);
        dome = root->Add<Jov::SkyDomeController>();
        dome->skyMain = NewSky("Live");
        // Pointers to members let one loop fill the ten preset fields, each with a separate Sky,
        // so a wrong pick shows up as a different pointer. The first entry spells out std::pair
        // and the braced ones take their type from it.
        for (auto [field, name] : {std::pair{&Jov::SkyDomeController::skySunnyDay, "SunnyDay"},
                                   {&Jov::SkyDomeController::skySunnyNight, "SunnyNight"},
                                   {&Jov::SkyDomeController::skyRainDay, "RainDay"},
                                   {&Jov::SkyDomeController::skyRainNight, "RainNight"},
                                   {&Jov::SkyDomeController::skySnowDay, "SnowDay"},
                                   {&Jov::SkyDomeController::skySnowNight, "SnowNight"},
                                   {&Jov::SkyDomeController::skyCloudyDay, "CloudyDay"},
                                   {&Jov::SkyDomeController::skyCloudyNight, "CloudyNight"},
                                   {&Jov::SkyDomeController::skyDustDay, "DustDay"},
                                   {&Jov::SkyDomeController::skyDustNight, "DustNight"}})
            dome->*field = NewSky(name);
        environment = NewObject("Environment")->Add<Jov::EnvironmentManager>();
    }

    Sky* NewSky(const std::string& name) { return engine::GameObject::Create(name, root)->Add<Sky>(); }

    // Wakes the dome and runs its start.
    void Start() {
        root->SetActive(true);
        Step();
    }

    engine::GameObject* root = nullptr;
    Jov::SkyDomeController* dome = nullptr;
    Jov::EnvironmentManager* environment = nullptr;
};

// SunnyClear stands for a weather with no preset pair. The condition is still recorded, but the
// sky set by the scene must survive instead of being cleared or replaced.
TEST_F(SkyDomeControllerTest, AStartingWeatherWithoutPresetsKeepsTheScenesPreset) {
    dome->mission.WeatherCondition = WeatherCondition::SunnyClear;
    dome->currentSky = dome->skyCloudyDay;
    Start();
    EXPECT_EQ(dome->currentWeatherCondition, WeatherCondition::SunnyClear);
    EXPECT_EQ(dome->currentSky, dome->skyCloudyDay);
}

TEST_F(SkyDomeControllerTest, EachWeatherHeadsForItsDayOrNightPresetAndSunriseAndSunsetSwapThem) {
    struct Row {
        WeatherCondition weather;
        engine::Ref<Sky> Jov::SkyDomeController::*day;
        engine::Ref<Sky> Jov::SkyDomeController::*night;
    };
    using C = Jov::SkyDomeController;
    const Row rows[] = {
        {WeatherCondition::Sunny, &C::skySunnyDay, &C::skySunnyNight},
        {WeatherCondition::Cloudy, &C::skyCloudyDay, &C::skyCloudyNight},
        {WeatherCondition::Rainy, &C::skyRainDay, &C::skyRainNight},
        {WeatherCondition::Snowy, &C::skySnowDay, &C::skySnowNight},
        {WeatherCondition::Dusty, &C::skyDustDay, &C::skyDustNight},
    };
    Start();
    // For Sunny the sky goes from skySunnyDay to skySunnyNight at sunset, stays there under Foggy,
    // and returns to skySunnyDay at sunrise. Each pass ends by day, which the first check of the
    // next row relies on.
    for (const Row& row : rows) {
        const std::string weather(MAVO3::Server::Domain::Models::ModelEnum::Name(row.weather));
        dome->CheckCurrentWeather(row.weather);
        EXPECT_EQ(dome->currentSky, dome->*row.day) << weather;
        Jov::Events::Time::OnSunset.Call();
        EXPECT_TRUE(dome->isNight);
        EXPECT_EQ(dome->currentSky, dome->*row.night) << weather;
        EXPECT_EQ(dome->currentWeatherCondition, row.weather) << weather;
        // A weather without presets, at night too, keeps the one in use.
        dome->CheckCurrentWeather(WeatherCondition::Foggy);
        EXPECT_EQ(dome->currentSky, dome->*row.night) << weather;
        // Sets a weather that has presets again, so the sunrise below has a day preset to swap to.
        dome->CheckCurrentWeather(row.weather);
        Jov::Events::Time::OnSunrise.Call();
        EXPECT_FALSE(dome->isNight);
        EXPECT_EQ(dome->currentSky, dome->*row.day) << weather;
    }

    // The last row ended with a sunrise, so isNight is false here and would turn true if the
    // sunset still arrived.
    root->SetActive(false);
    Jov::Events::Time::OnSunset.Call();
    EXPECT_FALSE(dome->isNight) << "a disabled dome no longer hears the sun";
}

TEST_F(SkyDomeControllerTest, TheLiveSkyCoversAboutTwoThirdsOfTheWayPerSecondAtATenthOfTheScenesRate) {
    Sky& live = *dome->skyMain;
    Sky& rain = *dome->skyRainDay;
    live.Clouds.Coverage = 0;
    rain.Clouds.Coverage = 1;
    live.Day.LightColor = FlatGradient(engine::Color::black());
    rain.Day.LightColor = FlatGradient(engine::Color::white());
    // Left alone whatever the preset says.
    const engine::Gradient daySky = FlatGradient(engine::Color{0.2f, 0.4f, 0.8f, 1});
    const engine::Gradient nightSky = FlatGradient(engine::Color{0, 0, 0.1f, 1});
    const engine::Gradient moon = FlatGradient(engine::Color{0.9f, 0.9f, 1, 1});
    live.Day.SkyColor = daySky;
    live.Night.SkyColor = nightSky;
    live.Night.MoonColor = moon;
    live.Ambient.Mode = platform::sky::SkyAmbientMode::Color;
    rain.Day.SkyColor = FlatGradient(engine::Color::red());
    rain.Night.SkyColor = FlatGradient(engine::Color::red());
    rain.Night.MoonColor = FlatGradient(engine::Color::red());
    rain.Ambient.Mode = platform::sky::SkyAmbientMode::Gradient;
    // Copied whole.
    rain.Moon.Position = platform::sky::SkyMoonPosition::Realistic;
    rain.Stars.Position = platform::sky::SkyStarPosition::Static;

    dome->mission.WeatherCondition = WeatherCondition::Rainy;
    // Set before the start, which scales it by a tenth: 10 becomes 1. At 60 frames a second each
    // frame then closes 1/60 of the gap that is left.
    dome->multiplier = 10;
    Start();
    EXPECT_FLOAT_EQ(dome->multiplier, 1);
    Step(59);  // a second of frames with the start frame

    // 1 - (1 - 1/60)^60
    EXPECT_NEAR(live.Clouds.Coverage, 0.635f, 0.005f);
    EXPECT_NEAR(live.Day.LightColor.Evaluate(0.5f).r, 0.635f, 0.005f);
    EXPECT_EQ(live.Day.SkyColor, daySky);
    EXPECT_EQ(live.Night.SkyColor, nightSky);
    EXPECT_EQ(live.Night.MoonColor, moon);
    EXPECT_EQ(live.Ambient.Mode, platform::sky::SkyAmbientMode::Color);
    EXPECT_EQ(live.Moon.Position, platform::sky::SkyMoonPosition::Realistic);
    EXPECT_EQ(live.Stars.Position, platform::sky::SkyStarPosition::Static);
}

TEST_F(SkyDomeControllerTest, WithoutAPresetTheLiveSkyStaysAsItIs) {
    dome->skyMain->Clouds.Coverage = 0.25f;
    Start();
    Step(10);
    EXPECT_EQ(dome->currentSky, nullptr);
    EXPECT_FLOAT_EQ(dome->skyMain->Clouds.Coverage, 0.25f);
}

TEST_F(SkyDomeControllerTest, TheWeatherChangesOnceTwoToFourMinutesOfGameTimeAfterTheStartAndNotWhilePaused) {
    constexpr double kFrame = 0.25;
    dome->mission.WeatherCondition = WeatherCondition::Sunny;
    Start();
    const double started = engine::Time::gameTime();

    engine::Time::setTimeScale(0);
    runtime().StepSeconds(300, kFrame);
    EXPECT_EQ(dome->randomizeWeatherCondition, WeatherCondition::None) << "paused";
    engine::Time::setTimeScale(1);

    // The 300 second limit ends the loop if no change comes, so the test fails on the checks below
    // instead of hanging.
    while (dome->randomizeWeatherCondition == WeatherCondition::None && engine::Time::gameTime() - started < 300)
        runtime().StepFrames(1, kFrame);
    const double after = engine::Time::gameTime() - started;
    EXPECT_GE(after, Jov::SkyDomeController::kFirstChangeMinSeconds);
    // A change is noticed on a frame, so it can show up to one 0.25 second frame after it falls
    // due: due at 130.1, seen at 130.25.
    EXPECT_LE(after, Jov::SkyDomeController::kFirstChangeMaxSeconds + kFrame);
    ASSERT_NE(dome->randomizeWeatherCondition, WeatherCondition::None);
    EXPECT_EQ(dome->currentWeatherCondition, dome->randomizeWeatherCondition);

    // Back to None so that a second change would leave a mark; ten more minutes go well past the
    // longest first wait.
    dome->randomizeWeatherCondition = WeatherCondition::None;
    runtime().StepSeconds(600, kFrame);
    EXPECT_EQ(dome->randomizeWeatherCondition, WeatherCondition::None) << "only one change";
}

}  // namespace
