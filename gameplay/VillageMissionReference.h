#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/world/VillageType.h"

namespace Jov {

// A village's mission points, in the local space of the village's map part.
struct VillageMissionReference {
    using Points = std::vector<engine::Ref<engine::Transform>>;

    MAVO3::Server::Domain::Models::VillageType villageType = MAVO3::Server::Domain::Models::VillageType::None;
    Points characterSpawnPointList;
    Points truckSpawnPointList;
    Points trailerSpawnPointList;
    Points trailerTriggerDropPointList;
    Points trailerDropPointList;
    Points trailerMediumDropPointList;
    Points trailerHardDropPointList;
    Points tutorialDropPointList;
};

}  // namespace Jov
