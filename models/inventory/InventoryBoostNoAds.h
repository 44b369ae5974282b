#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryBoostNoAdsData;

// An owned item of the backend item class "BoostNoAds".
struct InventoryBoostNoAds : InventoryItem {
    InventoryBoostNoAds();
    // Built from a backend item instance, with an empty data record.
    InventoryBoostNoAds(Text itemId, Text itemInstanceId, Text displayName);

    Text InventoryNoAdsName = "";  // the item's display name
    Shared<InventoryBoostNoAdsData> inventoryBoostNoAdsData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<InventoryItem>(),
                          JsonKey("InventoryNoAdsName", &InventoryBoostNoAds::InventoryNoAdsName),
                          JsonKey("inventoryBoostNoAdsData", &InventoryBoostNoAds::inventoryBoostNoAdsData));
    }
};
MODELS_JSON_RECORD(InventoryBoostNoAds);

}  // namespace MAVO3::Server::Domain::Models
