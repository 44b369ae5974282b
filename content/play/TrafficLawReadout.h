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
// empty again" as it completes, "Ferry arrived: <port>" as that port's ship lowers its ramp, and "Ferry exit:
// <port>, the truck free on the quay" (or "..., the truck still held") once the ramp is down. Lives across
// scene loads with the runner.
class TrafficLawReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void ReadFerryScreen();
    void ReadFerryExit();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    bool _portsShown = false;
    float _fill = 0;
    int _quarter = 0;
    // The port of an exit heard this frame, read once the ships have let the truck off.
    MAVO3::Server::Domain::Models::CityType _exitPort = MAVO3::Server::Domain::Models::CityType::None;
};

}  // namespace content::play
