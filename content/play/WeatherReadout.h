#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "models/profile/WeatherCondition.h"

namespace content::play {

// The world's weather and its sun, as the script runner prints them: "Weather: <weather>" at every weather the
// environment puts in force (every scene load starts one), "Sunrise" and "Sunset" as the sky passes them or as
// a scene first tells its listeners. Lives across scene loads with the runner.
class WeatherReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    std::vector<std::string> TakeLines() override;

private:
    void OnWeatherChanged(MAVO3::Server::Domain::Models::WeatherCondition weather);

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
};

}  // namespace content::play
