#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// How the scene groups its street events, by area and by kind. Nothing reads it while the game runs.
class EventKeeper : public engine::Component {
public:
    int eventLevel = 0;
    engine::Ref<engine::GameObject> cityEventsParent, portEventsParent, airportEventsParent, countrysideEventsParent;
    std::vector<engine::Ref<engine::GameObject>> timeTrials, speedCameras, parkours, streetShows, driftExtremes;

    ENGINE_COPYABLE(engine::Component, eventLevel, cityEventsParent, portEventsParent, airportEventsParent,
                    countrysideEventsParent, timeTrials, speedCameras, parkours, streetShows, driftExtremes);
};

}  // namespace Jov
