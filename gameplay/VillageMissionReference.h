#pragma once

#include "gameplay/MissionPoints.h"
#include "models/world/VillageType.h"

namespace Jov {

// A village's mission points and its tutorial drop points.
struct VillageMissionReference : MissionPoints {
    MAVO3::Server::Domain::Models::VillageType villageType = MAVO3::Server::Domain::Models::VillageType::None;
    Points tutorialDropPointList;
};

}  // namespace Jov
