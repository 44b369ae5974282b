/*
 * Provides the JSON codec for the base inventory item.
 */
#include "models/inventory/InventoryItem.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryItem);

}  // namespace MAVO3::Server::Domain::Models
