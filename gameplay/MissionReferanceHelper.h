#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct SpawnPointData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

struct CityMissionReference;

// Turns mission reference points into what the rest of the game places things by.
class MissionReferanceHelper {
public:
    // The side of one square map part, in world units.
    static constexpr float kMapPartSize = 14000;

    // The driver and the truck at the city's first character and truck spawn points, each as position and Euler
    // angles. None when either list has no live first entry: the caller keeps the spawn point it had.
    static MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::SpawnPointData> GetSpawnPointData(
        const CityMissionReference& reference);

    // A point in the local space of the map part (x the row, y the column) in world space.
    static engine::Vector3 MapPartToWorld(engine::Vector3 local, engine::Vector2Int mapPart);
};

}  // namespace Jov
