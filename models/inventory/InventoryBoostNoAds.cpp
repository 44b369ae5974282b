/*
 * Builds an owned no-ads boost with a display name and a fieldless data record, and provides its
 * JSON codec.
 */
#include "models/inventory/InventoryBoostNoAds.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryBoostNoAdsData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryBoostNoAds::InventoryBoostNoAds()
    : inventoryBoostNoAdsData(std::make_shared<Models::InventoryBoostNoAdsData>()) {}

// Takes no custom data, since the record has no fields to fill; it is still allocated, so the
// pointer is non-null.
InventoryBoostNoAds::InventoryBoostNoAds(Text itemId, Text itemInstanceId, Text displayName)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      InventoryNoAdsName(std::move(displayName)),
      inventoryBoostNoAdsData(std::make_shared<Models::InventoryBoostNoAdsData>()) {}

MODELS_JSON_CODEC(InventoryBoostNoAds);

}  // namespace MAVO3::Server::Domain::Models
