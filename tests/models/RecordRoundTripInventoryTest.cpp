// The records of models/inventory/ through the round-trip checks of RecordRoundTrip.h, but for those named ...Data,
// which are in RecordRoundTripInventoryDataTest.cpp so that neither source takes too long to compile.

#include "RecordRoundTrip.h"

#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryBoostNoAds.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryHouse.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryItem.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLuckySpin.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventorySpecialOffer.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/inventory/InventoryWeapon.h"
#include "models/inventory/InventoryWindowTint.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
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

// Registers the inventory items themselves, while their data records only have their headers
// included. Those headers are needed because the walk through an item's fields goes on into the
// record it holds, which must then be a complete type. Being reached in this way is not the same
// as being registered: the data records have their own list in the companion source. The call sits
// in the initialiser of a namespace-scope constant with a name of its own, and __FILE__ and
// __LINE__ give the place of this list. A new item needs an include and an entry here.
const bool kInventoryRegistered = RegisterRecords<
    InventoryItem, InventoryVirtualCurrency, InventoryAccessoryConsole, InventoryAccessoryEmoji, InventoryAccessoryFan,
    InventoryAccessoryLeftWindow, InventoryAccessoryWindshield, InventoryBoostNoAds, InventoryCharacter, InventoryHouse,
    InventoryLuckySpin, InventoryProPack, InventorySpecialOffer, InventoryAccessoryWindow, InventoryBarBull,
    InventoryBodyKit, InventoryHorn, InventoryInterior, InventoryTruck, InventoryLed, InventoryPaint,
    InventoryRimFrontLine, InventoryVinyl, InventoryWindowTint, InventoryWeapon>(__FILE__, __LINE__);

}  // namespace record_round_trip
