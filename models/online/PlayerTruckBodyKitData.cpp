/*
 * Supplies the body kit's constructor and JSON codec, with the nested inventory type complete.
 */
#include "models/online/PlayerTruckBodyKitData.h"

#include <memory>

#include "models/inventory/InventoryBodyKitData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// make_shared needs the full InventoryBodyKitData, which the header only forward-declares.
PlayerTruckBodyKitData::PlayerTruckBodyKitData()
    : inventoryBodyKitData(std::make_shared<Models::InventoryBodyKitData>()) {}

MODELS_JSON_CODEC(PlayerTruckBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
