// The records of models/inventory/ named ...Data through the round-trip checks of RecordRoundTrip.h; the other
// records of the folder are in RecordRoundTripInventoryTest.cpp.

#include "RecordRoundTrip.h"

#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryAccessoryEmojiData.h"
#include "models/inventory/InventoryAccessoryFanData.h"
#include "models/inventory/InventoryAccessoryLeftWindowData.h"
#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/inventory/InventoryAccessoryWindshieldData.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/inventory/InventoryBoostNoAdsData.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryHouseData.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryProPackData.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventorySpecialOfferData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryWeaponData.h"
#include "models/inventory/InventoryWindowTintData.h"

namespace record_round_trip {

// Registers the inventory records that other inventory records carry as their data, through the
// initialiser of a namespace-scope constant. Each type in the list has its own include above, and
// there is no second group of includes for nested types. A field of a new record type added to one
// of these would need that type to be complete here too. The order of the list differs from the
// order of the includes, so compare the two by name when adding a record. One left out of the list
// still compiles but is not registered here.
const bool kInventoryDataRegistered = RegisterRecords<
    InventoryAccessoryConsoleData, InventoryAccessoryEmojiData, InventoryAccessoryFanData,
    InventoryAccessoryLeftWindowData, InventoryAccessoryWindshieldData, InventoryBarBullData, InventoryBodyKitData,
    InventoryHornData, InventoryAccessoryWindowData, InventoryInteriorData, InventoryLedData, InventoryRimFrontLineData,
    InventoryVinylData, InventoryWindowTintData, InventoryPaintData, InventoryLuckySpinData, InventoryTruckData,
    InventoryHouseData, InventoryWeaponData, InventoryBoostNoAdsData, InventoryProPackData, InventorySpecialOfferData>(__FILE__, __LINE__);

}  // namespace record_round_trip
