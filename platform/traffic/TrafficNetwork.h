#pragma once

#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "platform/traffic/TrafficIntersection.h"
#include "platform/traffic/TrafficWaypoint.h"

namespace platform::traffic {

// The traffic scene data content places: the road network's waypoints (world positions) and intersections.
// The manager reads every network of the loaded scenes when it is initialised; the indices inside one network
// refer to that network only.
class TrafficNetwork : public engine::Component {
public:
    std::vector<TrafficWaypoint> waypoints;
    std::vector<TrafficIntersection> intersections;

    ENGINE_COPYABLE(engine::Component, waypoints, intersections);
};

}  // namespace platform::traffic
