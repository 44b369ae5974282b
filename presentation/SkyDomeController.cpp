/*
 * Chooses a preset sky from the current weather and the time of day and blends the live sky a
 * little towards it each frame. Start, the delayed random change, sunrise and sunset all go
 * through CheckCurrentWeather, which only changes the target in currentSky; OnFrame does the
 * visible work, so a change of target fades in instead of jumping.
 */
#include "presentation/SkyDomeController.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/Time.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "models/profile/ProfileGame.h"
#include "platform/sky/Sky.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/SkyBlend.h"

namespace Jov {

using MAVO3::Server::Domain::Models::WeatherCondition;

namespace {

// Everything but the sky colours of day and night and the ambient mode, which stay the live sky's.
constexpr SkyBlend::Mask kBlendedGroups =
    SkyBlend::kAll & ~(SkyBlend::kDaySkyColor | SkyBlend::kNightSkyColor | SkyBlend::kAmbientMode);

}  // namespace

// Returning the field's address keeps two cases apart: null means the weather has no presets,
// while a field that is empty is still copied to currentSky and halts the blending.
const engine::Ref<platform::sky::Sky>* SkyDomeController::PresetOf(WeatherCondition weather, bool night) const {
    switch (weather) {
        case WeatherCondition::Sunny: return night ? &skySunnyNight : &skySunnyDay;
        case WeatherCondition::Cloudy: return night ? &skyCloudyNight : &skyCloudyDay;
        case WeatherCondition::Rainy: return night ? &skyRainNight : &skyRainDay;
        case WeatherCondition::Snowy: return night ? &skySnowNight : &skySnowDay;
        case WeatherCondition::Dusty: return night ? &skyDustNight : &skyDustDay;
        default: return nullptr;
    }
}

void SkyDomeController::CheckCurrentWeather(WeatherCondition weather) {
    // The weather is recorded even when it has no preset, and sunrise and sunset look it up again
    // from here.
    currentWeatherCondition = weather;
    if (const auto* preset = PresetOf(weather, isNight)) currentSky = *preset;
}

engine::Routine SkyDomeController::RandomChangeWeatherCondition(float seconds) {
    co_await engine::Wait::GameSeconds(seconds);
    // Tested after the wait, because the environment manager may have come or gone in the
    // meantime. There is no loop, so the weather is drawn once per start.
    if (!EnvironmentManager::Instance) co_return;
    randomizeWeatherCondition = EnvironmentManager::Instance->GetRandomWeatherCondition();
    CheckCurrentWeather(randomizeWeatherCondition);
}

void SkyDomeController::OnEnabled() {
    _hooks.Add(Events::Time::OnSunrise, {this, &SkyDomeController::OnSunrise});
    _hooks.Add(Events::Time::OnSunset, {this, &SkyDomeController::OnSunset});
}

void SkyDomeController::OnDisabled() {
    _hooks.RemoveAll();
}

void SkyDomeController::OnStarted() {
    if (PlayFabManager::Instance) profileGame = PlayFabManager::Instance->pfProfile.profileGame;
    CheckCurrentWeather(mission.WeatherCondition);
    StartRoutine(RandomChangeWeatherCondition(engine::Random::Float(kFirstChangeMinSeconds, kFirstChangeMaxSeconds)));
    // The field is scaled in place, so this must run only once. A scene value of 1 becomes 0.1,
    // which for a frame of 0.02 s gives a blend factor of 0.002.
    multiplier /= kMultiplierScale;
}

void SkyDomeController::OnFrame() {
    platform::sky::Sky* live = skyMain.get();
    const platform::sky::Sky* preset = currentSky.get();
    if (!live || !preset || live == preset) return;
    SkyBlend::Towards(*live, *preset, multiplier * static_cast<float>(engine::Time::frameDelta()), kBlendedGroups);
}

void SkyDomeController::OnSunrise() {
    // The flag must change before the lookup, which reads it to pick the day or night preset of
    // the same weather.
    isNight = false;
    CheckCurrentWeather(currentWeatherCondition);
}

void SkyDomeController::OnSunset() {
    isNight = true;
    CheckCurrentWeather(currentWeatherCondition);
}

}  // namespace Jov
