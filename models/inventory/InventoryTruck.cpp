#include "models/inventory/InventoryTruck.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryTruckData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryTruck::InventoryTruck() : inventoryTruckData(std::make_shared<Models::InventoryTruckData>()) {}

InventoryTruck::InventoryTruck(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      TruckName(std::move(displayName)),
      inventoryTruckData(std::make_shared<Models::InventoryTruckData>(customData)) {}

MODELS_JSON_CODEC(InventoryTruck);

}  // namespace MAVO3::Server::Domain::Models
