#include "presentation/EnvironmentManager.h"

#include "core/events/groups/Time.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/sky/SkyClockHooks.h"

namespace Jov {

using MAVO3::Server::Domain::Models::WeatherCondition;

namespace {

struct WeatherShare {
    WeatherCondition weather;
    int entries;
};

// The weather table: each weather as many times as it has entries, 110 in all.
constexpr WeatherShare kWeatherTable[] = {
    {WeatherCondition::Sunny, 14}, {WeatherCondition::SunnyClear, 14}, {WeatherCondition::SunnyCloudy, 14},
    {WeatherCondition::Cloudy, 10}, {WeatherCondition::Rainy, 28},     {WeatherCondition::LightRainy, 4},
    {WeatherCondition::Snowy, 20},  {WeatherCondition::Dusty, 2},      {WeatherCondition::Foggy, 3},
    {WeatherCondition::LessFoggy, 1},
};

constexpr int TableSize() {
    int size = 0;
    for (const WeatherShare& share : kWeatherTable) size += share.entries;
    return size;
}

}  // namespace

void EnvironmentManager::Init() {
    _isInitialized = true;
    // The hooks belong to this run's runtime, so installing them again only puts the same ones back.
    auto& hooks = platform::sky::SkyClockHooks::Current();
    hooks.sunrise = [](platform::sky::SkyClock&) {
        engine::Log::Info("OnSunrise");
        Events::Time::OnSunrise.Call();
    };
    hooks.sunset = [](platform::sky::SkyClock&) {
        engine::Log::Info("OnSunset");
        Events::Time::OnSunset.Call();
    };
}

WeatherCondition EnvironmentManager::GetRandomWeatherCondition() const {
    int entry = engine::Random::Int(0, TableSize());
    for (const WeatherShare& share : kWeatherTable) {
        if (entry < share.entries) return share.weather;
        entry -= share.entries;
    }
    return kWeatherTable[0].weather;
}

}  // namespace Jov
