/*
 * Supplies the JSON codec for the equip list's LED record.
 */
#include "models/customize/CustomizeInventoryLedData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryLedData);

}  // namespace MAVO3::Server::Domain::Models
