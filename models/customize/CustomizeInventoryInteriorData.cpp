/*
 * Supplies the JSON codec for the equip list's interior record.
 */
#include "models/customize/CustomizeInventoryInteriorData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryInteriorData);

}  // namespace MAVO3::Server::Domain::Models
