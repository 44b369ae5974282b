/*
 * Supplies the JSON codec for the equip list's horn record.
 */
#include "models/customize/CustomizeInventoryHornData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryHornData);

}  // namespace MAVO3::Server::Domain::Models
