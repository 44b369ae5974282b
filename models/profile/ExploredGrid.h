#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/values/SerializeVector2Int.h"

namespace MAVO3::Server::Domain::Models {

struct ExploredArea;

// A world-grid cell the player has entered.
struct ExploredGrid {
    SerializeVector2Int ExploredGridPart;  // the cell's grid coordinates
    List<Shared<ExploredArea>> exploredAreaList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ExploredGridPart", &ExploredGrid::ExploredGridPart),
                          JsonKey("exploredAreaList", &ExploredGrid::exploredAreaList));
    }
};
MODELS_JSON_RECORD(ExploredGrid);

}  // namespace MAVO3::Server::Domain::Models
