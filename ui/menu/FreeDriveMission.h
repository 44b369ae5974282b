#pragma once

#include "models/profile/MissionData.h"
#include "models/world/CityType.h"

namespace Jov {

// The record of a free drive: only the kind and the start city, every other field at its default.
inline MAVO3::Server::Domain::Models::MissionData FreeDriveMission(
    MAVO3::Server::Domain::Models::CityType fromCity = MAVO3::Server::Domain::Models::CityType::None) {
    MAVO3::Server::Domain::Models::MissionData drive;
    drive.FromTargetType = MAVO3::Server::Domain::Models::FromTargetType::FreeDrive;
    drive.FromCity = fromCity;
    return drive;
}

}  // namespace Jov
