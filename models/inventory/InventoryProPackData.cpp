/*
 * Provides the JSON codec for the pro pack's data record.
 */
#include "models/inventory/InventoryProPackData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryProPackData);

}  // namespace MAVO3::Server::Domain::Models
