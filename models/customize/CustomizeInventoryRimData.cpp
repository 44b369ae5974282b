/*
 * Supplies the JSON codec for the equip list's rim record.
 */
#include "models/customize/CustomizeInventoryRimData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryRimData);

}  // namespace MAVO3::Server::Domain::Models
