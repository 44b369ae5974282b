#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ExploredGrid;

// Player data "ExploredMap".
struct ProfileExploredMap {
    // The number of areas explored, summed over the cells in single precision. Absent cells and lists count 0.
    float GetTotalExploredArea() const;

    List<Shared<ExploredGrid>> exploredGridList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("exploredGridList", &ProfileExploredMap::exploredGridList));
    }
};
MODELS_JSON_RECORD(ProfileExploredMap);

}  // namespace MAVO3::Server::Domain::Models
