#include "models/inventory/InventoryWeaponData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryWeaponData);

}  // namespace MAVO3::Server::Domain::Models
