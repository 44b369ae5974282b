#include "models/inventory/InventoryVinyl.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryVinylData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryVinyl::InventoryVinyl() : inventoryVinylData(std::make_shared<Models::InventoryVinylData>()) {}

InventoryVinyl::InventoryVinyl(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      VinylName(std::move(displayName)),
      inventoryVinylData(std::make_shared<Models::InventoryVinylData>(customData)) {}

MODELS_JSON_CODEC(InventoryVinyl);

}  // namespace MAVO3::Server::Domain::Models
