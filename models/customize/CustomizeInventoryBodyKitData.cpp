/*
 * Supplies the JSON codec for the equip list's body kit record.
 */
#include "models/customize/CustomizeInventoryBodyKitData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
