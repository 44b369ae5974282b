/*
 * Provides the JSON codec for the owned character item.
 */
#include "models/inventory/InventoryCharacter.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryCharacter);

}  // namespace MAVO3::Server::Domain::Models
