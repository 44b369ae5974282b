#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "models/Nullable.h"
#include "models/profile/MissionData.h"
#include "models/profile/WeatherCondition.h"

namespace platform::sky {
class Sky;
}

namespace MAVO3::Server::Domain::Models {
struct ProfileGame;
}

namespace Jov {

// Keeps a live sky blending towards one of ten presets, chosen by the weather and by day or night. It starts
// in the mission's weather, changes the weather once, two to four minutes of game time after it starts (the
// wait stands still while the game is paused), and swaps between a weather's day and night presets at
// sunrise and sunset. Nothing refers to it: it works wherever a scene places it beside a live sky and the
// presets. The day and night sky colours and the moon colour stay the live sky's own.
class SkyDomeController : public engine::Component {
public:
    static constexpr float kFirstChangeMinSeconds = 120;
    static constexpr float kFirstChangeMaxSeconds = 240;
    // The scene's rate is given in tenths.
    static constexpr float kMultiplierScale = 10;

    engine::Ref<platform::sky::Sky> skyMain;
    engine::Ref<platform::sky::Sky> skySunnyDay;
    engine::Ref<platform::sky::Sky> skySunnyNight;
    engine::Ref<platform::sky::Sky> skyRainDay;
    engine::Ref<platform::sky::Sky> skyRainNight;
    engine::Ref<platform::sky::Sky> skySnowDay;
    engine::Ref<platform::sky::Sky> skySnowNight;
    engine::Ref<platform::sky::Sky> skyCloudyDay;
    engine::Ref<platform::sky::Sky> skyCloudyNight;
    engine::Ref<platform::sky::Sky> skyDustDay;
    engine::Ref<platform::sky::Sky> skyDustNight;
    // The preset blended towards; without one the live sky stays as it is.
    engine::Ref<platform::sky::Sky> currentSky;
    // Blend rate per second of game time, divided by kMultiplierScale when the component starts.
    float multiplier = 1;
    bool isNight = false;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;
    // Its weather is the one the sky starts in.
    MAVO3::Server::Domain::Models::MissionData mission;
    MAVO3::Server::Domain::Models::WeatherCondition currentWeatherCondition =
        MAVO3::Server::Domain::Models::WeatherCondition::None;
    MAVO3::Server::Domain::Models::WeatherCondition randomizeWeatherCondition =
        MAVO3::Server::Domain::Models::WeatherCondition::None;

    // Puts the weather in force and heads for its preset; a weather without presets keeps the current one.
    void CheckCurrentWeather(MAVO3::Server::Domain::Models::WeatherCondition weather);
    // Waits `seconds` of game time, then draws a weather from the environment's table and puts it in force.
    engine::Routine RandomChangeWeatherCondition(float seconds);

    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    // The field holding a weather's preset by day or night; none for a weather without presets.
    const engine::Ref<platform::sky::Sky>* PresetOf(MAVO3::Server::Domain::Models::WeatherCondition weather,
                                                    bool night) const;
    void OnSunrise();
    void OnSunset();

public:
    ENGINE_COPYABLE(engine::Component, skyMain, skySunnyDay, skySunnyNight, skyRainDay, skyRainNight, skySnowDay,
                    skySnowNight, skyCloudyDay, skyCloudyNight, skyDustDay, skyDustNight, currentSky, multiplier,
                    isNight, mission, currentWeatherCondition);

private:
    EventHooks _hooks;
};

}  // namespace Jov
