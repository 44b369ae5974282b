#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The mission points of a special place, which belongs to no city or village.
struct SpecialMissionReference {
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
