/*
 * Supplies the JSON codec for the whole equip list. The request's header only forward declares its
 * entry types, so their full definitions are included here, where the codec has to reach into the
 * entries of every list.
 */
#include "models/customize/CustomizeInventoryDataRequest.h"

#include "models/customize/CustomizeInventoryAccessoryData.h"
#include "models/customize/CustomizeInventoryBarData.h"
#include "models/customize/CustomizeInventoryBodyKitData.h"
#include "models/customize/CustomizeInventoryHornData.h"
#include "models/customize/CustomizeInventoryInteriorData.h"
#include "models/customize/CustomizeInventoryLedData.h"
#include "models/customize/CustomizeInventoryPaintData.h"
#include "models/customize/CustomizeInventoryRimData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizeInventoryWindowTintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeInventoryDataRequest);

}  // namespace MAVO3::Server::Domain::Models
