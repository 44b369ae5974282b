// The records of models/economy/ named ...Data through the round-trip checks of RecordRoundTrip.h; the other records
// of the folder are in RecordRoundTripEconomyTest.cpp.

#include "RecordRoundTrip.h"

#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/economy/EconomyAccessoryFanData.h"
#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyHouseData.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyLuckySpinData.h"
#include "models/economy/EconomyNoAdsData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruckCoinData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWeaponData.h"
#include "models/economy/EconomyWindowTintData.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/CharacterSkill.h"
#include "models/values/JovTimeData.h"

namespace record_round_trip {

const bool kEconomyDataRegistered = RegisterRecords<
    EconomyBundleData, EconomyLuckyData, EconomyAccessoryConsoleData, EconomyAccessoryEmojiData,
    EconomyAccessoryFanData, EconomyAccessoryLeftWindowData, EconomyAccessoryWindshieldData, EconomyBarBullData,
    EconomyBodyKitData, EconomyHornData, EconomyAccessoryWindowData, EconomyInteriorData, EconomyLedData,
    EconomyRimFrontLineData, EconomyWindowTintData, EconomyPaintData, EconomyVinylData, EconomyLuckySpinData,
    EconomyNoAdsData, EconomyHouseData, EconomyWeaponData, EconomyCashData, EconomyDiamondData, EconomyTruckCoinData,
    EconomyTruckData, EconomyCharacterData>(__FILE__, __LINE__);

}  // namespace record_round_trip
