#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "gameplay/TrafficLight.h"
#include "models/world/CityType.h"

namespace content::play {

// The traffic law as the player meets it, as the script runner prints it: "Violation: red light" and
// "Violation: speeding" as each is caught, "Crossing: Red" (Yellow, Green) as a level crossing's lights
// change, and the ferry screen: "Ferry: ports shown, in <port>" as its picker comes up with the port the
// truck is in, "Ferry loading: 25%" (50%, 75%) as its bar fills, "Ferry loading: full" and "Ferry loading:
// empty again" as it completes, and "Ferry arrived: <port>" as that port's ship lowers its ramp. Lives across
// scene loads with the runner.
class TrafficLawReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void ReadFerryScreen();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    bool _portsShown = false;
    float _fill = 0;
    int _quarter = 0;
};

}  // namespace content::play
