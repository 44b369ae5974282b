/*
 * Supplies the JSON codec for the vinyl record, including InventoryVinyl.h because the header only
 * forward declares that type.
 */
#include "models/customize/CustomizeInventoryVinylData.h"

#include "models/inventory/InventoryVinyl.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryVinylData);

}  // namespace MAVO3::Server::Domain::Models
