#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct SpawnPointReference;

// Where a drive places the driver and the truck; held in memory only.
struct SpawnPointData {
    SpawnPointData();

    Shared<SpawnPointReference> characterLastPoint;
    Shared<SpawnPointReference> truckLastPoint;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("characterLastPoint", &SpawnPointData::characterLastPoint),
                          JsonKey("truckLastPoint", &SpawnPointData::truckLastPoint));
    }
};
MODELS_JSON_RECORD(SpawnPointData);

}  // namespace MAVO3::Server::Domain::Models
