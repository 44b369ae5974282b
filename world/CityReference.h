#pragma once

#include "engine/math/Vector2Int.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"

namespace Jov {

// Which grid cell a city lies in; navigation and the map screens place the city by it.
struct CityReference {
    MAVO3::Server::Domain::Models::CityType cityType = MAVO3::Server::Domain::Models::CityType::None;
    engine::Vector2Int mapPart;
};

// Which grid cell a village lies in.
struct VillageReference {
    MAVO3::Server::Domain::Models::VillageType villageType = MAVO3::Server::Domain::Models::VillageType::None;
    engine::Vector2Int mapPart;
};

}  // namespace Jov
