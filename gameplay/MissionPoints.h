#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The mission points every kind of place has, in the local space of its map part: where a driver, a truck or a
// trailer is put, and where a trailer is dropped.
struct MissionPoints {
    using Points = std::vector<engine::Ref<engine::Transform>>;

    Points characterSpawnPointList;
    Points truckSpawnPointList;
    Points trailerSpawnPointList;
    Points trailerTriggerDropPointList;
    Points trailerDropPointList;
    Points trailerMediumDropPointList;
    Points trailerHardDropPointList;
};

}  // namespace Jov
