/*
 * Creates fan accessories, either blank or from a backend item instance, with the data record
 * allocated in both cases.
 */
#include "models/inventory/InventoryAccessoryFan.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryFanData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryFan::InventoryAccessoryFan()
    : inventoryAccessoryFanData(std::make_shared<Models::InventoryAccessoryFanData>()) {}

// The text arguments are taken by value and moved on, while customData is only read, so the
// caller's table stays unchanged.
InventoryAccessoryFan::InventoryAccessoryFan(Text itemId, Text itemInstanceId, Text displayName,
                                             const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryFanName(std::move(displayName)),
      inventoryAccessoryFanData(std::make_shared<Models::InventoryAccessoryFanData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryFan);

}  // namespace MAVO3::Server::Domain::Models
