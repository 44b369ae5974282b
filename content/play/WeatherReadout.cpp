/*
 * Collects a line for each weather, sunrise or sunset event while enabled, and TakeLines hands the
 * batch over in order of arrival, repeats included, leaving the list empty for the next call.
 */
#include "content/play/WeatherReadout.h"

#include <utility>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Time.h"
#include "models/json/ModelEnum.h"

namespace content::play {

void WeatherReadout::OnEnabled() {
    _hooks.Add(Jov::Events::GamePlay::WeatherChanged, {this, &WeatherReadout::OnWeatherChanged});
    _hooks.AddLinked(this, Jov::Events::Time::OnSunrise, [this] { _lines.push_back("Sunrise"); });
    _hooks.AddLinked(this, Jov::Events::Time::OnSunset, [this] { _lines.push_back("Sunset"); });
}

void WeatherReadout::OnWeatherChanged(MAVO3::Server::Domain::Models::WeatherCondition weather) {
    _lines.push_back("Weather: " + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(weather)));
}

std::vector<std::string> WeatherReadout::TakeLines() { return std::exchange(_lines, {}); }

}  // namespace content::play
