#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace platform::navigation {

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A route found on the navigation mesh: its corners in order from start to end, and how much of the way it
// covers (a partial path stops at the nearest reachable point).
class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<engine::Vector3> corners;

    void ClearCorners() { corners.clear(); }
};

}  // namespace platform::navigation
