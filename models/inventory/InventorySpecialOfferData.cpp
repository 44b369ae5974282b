#include "models/inventory/InventorySpecialOfferData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventorySpecialOfferData);

}  // namespace MAVO3::Server::Domain::Models
