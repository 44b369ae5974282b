#pragma once

#include <vector>

namespace platform::traffic {

// A junction whose approaches take turns: each in this order is green, then yellow, while all the others are
// red. The entries are the approach numbers its stop-line waypoints carry.
struct TrafficIntersection {
    std::vector<int> approaches;
};

}  // namespace platform::traffic
