/*
 * Builds an owned front-line rim together with its data record, and provides the JSON codec for
 * the item.
 */
#include "models/inventory/InventoryRimFrontLine.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryRimFrontLine::InventoryRimFrontLine()
    : inventoryRimFrontLineData(std::make_shared<Models::InventoryRimFrontLineData>()) {}

// The record copies what it needs through its own constructor, which maps the table's "Truck" and
// "Color" keys to members.
InventoryRimFrontLine::InventoryRimFrontLine(Text itemId, Text itemInstanceId, Text displayName,
                                             const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      RimFrontLineName(std::move(displayName)),
      inventoryRimFrontLineData(std::make_shared<Models::InventoryRimFrontLineData>(customData)) {}

MODELS_JSON_CODEC(InventoryRimFrontLine);

}  // namespace MAVO3::Server::Domain::Models
