#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Jov {

// A shared copy of a route line's points, made once on first use through the service locator.
class NavigationService {
public:
    std::vector<engine::Vector3> Points;

    void Subscribe(const std::vector<engine::Vector3>& points) { Points = points; }
};

}  // namespace Jov
