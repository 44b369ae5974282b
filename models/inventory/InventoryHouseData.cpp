/*
 * Provides the JSON codec for the owned house's data record.
 */
#include "models/inventory/InventoryHouseData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryHouseData);

}  // namespace MAVO3::Server::Domain::Models
