/*
 * Expands the JSON codec for the truck answer, with the sixteen record types behind its pointers
 * complete through the includes.
 */
#include "models/functions/TruckDataResponse.h"

#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryWindowTint.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// A new part slot needs its include above, and in the header its forward declaration, its member
// and its JsonKey.
MODELS_JSON_CODEC(TruckDataResponse);

}  // namespace MAVO3::Server::Domain::Models
