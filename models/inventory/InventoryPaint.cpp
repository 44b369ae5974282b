/*
 * Builds an owned paint together with its data record, and provides the JSON codec for the item.
 */
#include "models/inventory/InventoryPaint.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryPaintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The record holds its own defaults here: metallic on, empty colours and softness "0".
InventoryPaint::InventoryPaint() : inventoryPaintData(std::make_shared<Models::InventoryPaintData>()) {}

InventoryPaint::InventoryPaint(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      PaintName(std::move(displayName)),
      inventoryPaintData(std::make_shared<Models::InventoryPaintData>(customData)) {}

MODELS_JSON_CODEC(InventoryPaint);

}  // namespace MAVO3::Server::Domain::Models
