// The records of models/economy/ through the round-trip checks of RecordRoundTrip.h, but for those named ...Data,
// which are in RecordRoundTripEconomyDataTest.cpp so that neither source takes too long to compile.

#include "RecordRoundTrip.h"

#include "models/economy/CharacterSkill.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDropTable.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyHouse.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyLuckySpin.h"
#include "models/economy/EconomyNoAds.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckCoin.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyWeapon.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/economy/Item.h"
#include "models/economy/JovCurrency.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/economy/EconomyAccessoryFanData.h"
#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyHouseData.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyLuckySpinData.h"
#include "models/economy/EconomyNoAdsData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruckCoinData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWeaponData.h"
#include "models/economy/EconomyWindowTintData.h"

namespace record_round_trip {

const bool kEconomyRegistered = RegisterRecords<
    JovCurrency, Item, EconomyDropTable, CharacterSkill, EconomyCharacter, EconomyLuckySpin, EconomyNoAds, EconomyCash,
    EconomyDiamond, EconomyHouse, EconomyTruckCoin, EconomyWeapon, EconomyTruck, EconomyAccessoryConsole,
    EconomyAccessoryEmoji, EconomyAccessoryFan, EconomyAccessoryLeftWindow, EconomyAccessoryWindow,
    EconomyAccessoryWindshield, EconomyBarBull, EconomyBodyKit, EconomyHorn, EconomyInterior, EconomyLed, EconomyPaint,
    EconomyRimFrontLine, EconomyVinyl, EconomyWindowTint>(__FILE__, __LINE__);

}  // namespace record_round_trip
