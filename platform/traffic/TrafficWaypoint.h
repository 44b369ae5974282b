#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace platform::traffic {

// One point of the road network, placed by content. Vehicles drive from a waypoint to one of its next ones.
struct TrafficWaypoint {
    engine::Vector3 position;
    // Indices into the same network; more than one is a fork, none a dead end.
    std::vector<int> next;
    // km/h; 0 or less: no limit beyond the vehicle's own top speed.
    float speedLimit = 0;
    // Vehicles wait here while its approach is not green.
    bool stopLine = false;
    // The intersection (index into the network's intersections) and the approach of it this stop line belongs
    // to; -1: none.
    int intersection = -1;
    int approach = -1;
};

}  // namespace platform::traffic
