#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/world/CityType.h"

namespace Jov {

// A city's mission points, placed in the local space of the city's map part: where a driver, a truck or a
// trailer is put and where a trailer is dropped, in the city itself and at its port. The first truck spawn
// point is where a drive from the city starts.
struct CityMissionReference {
    using Points = std::vector<engine::Ref<engine::Transform>>;

    MAVO3::Server::Domain::Models::CityType cityType = MAVO3::Server::Domain::Models::CityType::None;
    Points truckSpawnPointList;
    Points characterSpawnPointList;
    Points trailerSpawnPointList;
    Points trailerTriggerDropPointList;
    Points trailerDropPointList;
    Points trailerMediumDropPointList;
    Points trailerHardDropPointList;
    Points characterPortSpawnPointList;
    Points truckPortSpawnPointList;
    Points trailerPortSpawnPointList;
    Points trailerPortTriggerDropPointList;
    Points trailerPortDropPointList;
    Points trailerPortMediumDropPointList;
    Points trailerPortHardDropPointList;
    Points tutorialTruckSpawnPointList;
    Points tutorialDropPointList;
    // The ferry port's point; kept with the scene, read by nothing yet.
    engine::Ref<engine::Transform> RoroSpawnPoint;
};

}  // namespace Jov
