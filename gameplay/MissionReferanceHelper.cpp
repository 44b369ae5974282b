/*
 * Converts mission points in two independent ways: a city's spawn points become a record of
 * positions and Euler angles, and a point local to a map part becomes a world position.
 */
#include "gameplay/MissionReferanceHelper.h"

#include <memory>

#include "engine/Transform.h"
#include "gameplay/CityMissionReference.h"
#include "models/profile/SpawnPointData.h"
#include "models/profile/SpawnPointReference.h"
#include "models/values/SerializeVector3.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

M::Shared<M::SerializeVector3> Serialized(engine::Vector3 v) {
    auto out = std::make_shared<M::SerializeVector3>();
    out->X = v.x;
    out->Y = v.y;
    out->Z = v.z;
    return out;
}

M::Shared<M::SpawnPointReference> PointOf(const engine::Transform& point) {
    auto out = std::make_shared<M::SpawnPointReference>();
    out->spawnPointPosition = Serialized(point.position());
    out->spawnPointEuler = Serialized(point.eulerAngles());
    return out;
}

// Null for an empty list and for a dead first entry alike; later entries are not tried.
const engine::Transform* First(const CityMissionReference::Points& points) {
    return points.empty() ? nullptr : points.front().get();
}

}  // namespace

// The trailer list is not read: nothing uses a trailer point here, and a city without one still places a drive.
M::Shared<M::SpawnPointData> MissionReferanceHelper::GetSpawnPointData(const CityMissionReference& reference) {
    const engine::Transform* character = First(reference.characterSpawnPointList);
    const engine::Transform* truck = First(reference.truckSpawnPointList);
    if (!character || !truck) return nullptr;
    auto data = std::make_shared<M::SpawnPointData>();
    // Positions are stored as the transforms report them, without going through MapPartToWorld.
    data->characterLastPoint = PointOf(*character);
    data->truckLastPoint = PointOf(*truck);
    return data;
}

// Columns grow toward +x and rows toward -z, with no extra offset for part (1, 1). Local (0, 5, 0)
// in part (2, 3) gives x = -56000 + 2 * 14000 = -28000 and z = 42000 - 14000 = 28000; y stays 5.
engine::Vector3 MissionReferanceHelper::MapPartToWorld(engine::Vector3 local, engine::Vector2Int mapPart) {
    return {local.x - 56000 + static_cast<float>(mapPart.y - 1) * kMapPartSize, local.y,
            local.z + 42000 + static_cast<float>(1 - mapPart.x) * kMapPartSize};
}

}  // namespace Jov
