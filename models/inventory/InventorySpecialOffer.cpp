/*
 * Builds an owned special offer with a display name and a default data record, and provides its
 * JSON codec.
 */
#include "models/inventory/InventorySpecialOffer.h"

#include <memory>
#include <utility>

#include "models/inventory/InventorySpecialOfferData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventorySpecialOffer::InventorySpecialOffer()
    : inventorySpecialOfferData(std::make_shared<Models::InventorySpecialOfferData>()) {}

// Takes no custom data; the record is default-built, yet allocated per item, so the pointer is
// non-null after either constructor.
InventorySpecialOffer::InventorySpecialOffer(Text itemId, Text itemInstanceId, Text displayName)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventorySpecialOfferName(std::move(displayName)),
      inventorySpecialOfferData(std::make_shared<Models::InventorySpecialOfferData>()) {}

MODELS_JSON_CODEC(InventorySpecialOffer);

}  // namespace MAVO3::Server::Domain::Models
