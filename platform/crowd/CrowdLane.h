#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace platform::crowd {

// One lane of a crowd path: its points in the path's own space, and the walkers content puts on it at the
// scene's start, all walking one way.
struct CrowdLane {
    std::vector<engine::Vector3> points;
    int walkers = 0;
    bool forward = true;
};

}  // namespace platform::crowd
