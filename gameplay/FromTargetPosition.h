#pragma once

#include "engine/math/Vector3.h"

namespace Jov {

// The two ends of a route query.
struct FromTargetPosition {
    engine::Vector3 fromPosition;
    engine::Vector3 targetPosition;
};

}  // namespace Jov
