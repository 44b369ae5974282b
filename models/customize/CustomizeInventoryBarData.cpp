/*
 * Supplies the JSON codec for the equip list's bull bar record.
 */
#include "models/customize/CustomizeInventoryBarData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryBarData);

}  // namespace MAVO3::Server::Domain::Models
