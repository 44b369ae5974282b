#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An area of a world-grid cell the player has entered.
struct ExploredArea {
    Text ExploredAreaName = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ExploredAreaName", &ExploredArea::ExploredAreaName));
    }
};
MODELS_JSON_RECORD(ExploredArea);

}  // namespace MAVO3::Server::Domain::Models
