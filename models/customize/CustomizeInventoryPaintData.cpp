/*
 * Supplies the JSON codec for the equip list's paint record.
 */
#include "models/customize/CustomizeInventoryPaintData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryPaintData);

}  // namespace MAVO3::Server::Domain::Models
