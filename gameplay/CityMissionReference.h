#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/world/CityType.h"

namespace Jov {

// A city's mission points placed in the world; the first truck spawn point is where a drive from the city
// starts.
struct CityMissionReference {
    MAVO3::Server::Domain::Models::CityType cityType = MAVO3::Server::Domain::Models::CityType::None;
    std::vector<engine::Ref<engine::Transform>> truckSpawnPointList;
};

}  // namespace Jov
