#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventorySpecialOfferData;

// An owned item of the backend item class "SpecialOffer".
struct InventorySpecialOffer : InventoryItem {
    InventorySpecialOffer();
    // Built from a backend item instance, with an empty data record.
    InventorySpecialOffer(Text itemId, Text itemInstanceId, Text displayName);

    Text InventorySpecialOfferName = "";  // the item's display name
    Shared<InventorySpecialOfferData> inventorySpecialOfferData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventorySpecialOfferName", &InventorySpecialOffer::InventorySpecialOfferName),
                          JsonKey("inventorySpecialOfferData", &InventorySpecialOffer::inventorySpecialOfferData));
    }
};
MODELS_JSON_RECORD(InventorySpecialOffer);

}  // namespace MAVO3::Server::Domain::Models
