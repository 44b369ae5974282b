/*
 * Expands the JSON codec macro for CustomizeInventoryAccessoryData, away from its header.
 */
#include "models/customize/CustomizeInventoryAccessoryData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryAccessoryData);

}  // namespace MAVO3::Server::Domain::Models
