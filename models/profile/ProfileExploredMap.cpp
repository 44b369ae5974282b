/*
 * Counts explored areas across the map's cells and supplies the map's JSON codec.
 */
#include "models/profile/ProfileExploredMap.h"

#include "models/json/JsonCodec.h"
#include "models/profile/ExploredGrid.h"

namespace MAVO3::Server::Domain::Models {

float ProfileExploredMap::GetTotalExploredArea() const {
    float total = 0.0f;
    // The list itself can be absent, so this test must come before the dereference in the loop.
    if (!exploredGridList) return total;
    // Cells with 3 areas, no list and 2 areas add up to 3 + 0 + 2 = 5.
    for (const Shared<ExploredGrid>& grid : *exploredGridList)
        if (grid && grid->exploredAreaList) total += static_cast<float>(grid->exploredAreaList->size());
    return total;
}

MODELS_JSON_CODEC(ProfileExploredMap);

}  // namespace MAVO3::Server::Domain::Models
