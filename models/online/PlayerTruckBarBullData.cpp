#include "models/online/PlayerTruckBarBullData.h"

#include <memory>

#include "models/inventory/InventoryBarBullData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

PlayerTruckBarBullData::PlayerTruckBarBullData()
    : inventoryBarBullData(std::make_shared<Models::InventoryBarBullData>()) {}

MODELS_JSON_CODEC(PlayerTruckBarBullData);

}  // namespace MAVO3::Server::Domain::Models
