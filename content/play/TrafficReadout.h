#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace platform::traffic {
class TrafficManager;
}

namespace content::play {

// The city's life as the player on a drive meets it: "Traffic: <n> of <pool> vehicles" once, when the traffic
// of the game scene first holds as many cars on the road as it keeps, and "Pedestrian down: <pickup>" for each
// pedestrian killed, naming the cash pickup left where it stood.
class TrafficReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    engine::Ref<platform::traffic::TrafficManager> _told;
    std::vector<engine::Vector3> _deaths;
    void OnCitizenDead(engine::Vector3 at) { _deaths.push_back(at); }

    Jov::EventHooks _hooks;
};

}  // namespace content::play
