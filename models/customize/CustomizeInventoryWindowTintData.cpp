/*
 * Supplies the JSON codec for the equip list's window tint record.
 */
#include "models/customize/CustomizeInventoryWindowTintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
