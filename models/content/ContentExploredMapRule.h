#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Title data "ExploredMapRule".
struct ContentExploredMapRule {
    // MaxExploredGrid times MaxExploredArea. The product is taken in 64 bits, so large values cannot wrap to a
    // negative total.
    float GetTotalExploredArea() const;

    int MaxExploredGrid = 0;  // world-grid cells
    int MaxExploredArea = 0;  // areas per cell

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("MaxExploredGrid", &ContentExploredMapRule::MaxExploredGrid),
                          JsonKey("MaxExploredArea", &ContentExploredMapRule::MaxExploredArea));
    }
};
MODELS_JSON_RECORD(ContentExploredMapRule);

}  // namespace MAVO3::Server::Domain::Models
