/*
 * Provides the JSON codec for the fieldless no-ads boost record.
 */
#include "models/inventory/InventoryBoostNoAdsData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(InventoryBoostNoAdsData);

}  // namespace MAVO3::Server::Domain::Models
