#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "gameplay/MissionPoints.h"
#include "models/world/CityType.h"

namespace Jov {

// A city's mission points, in the city itself and the same set at its port, and its tutorial points. The first
// truck spawn point is where a drive from the city starts.
struct CityMissionReference : MissionPoints {
    MAVO3::Server::Domain::Models::CityType cityType = MAVO3::Server::Domain::Models::CityType::None;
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
