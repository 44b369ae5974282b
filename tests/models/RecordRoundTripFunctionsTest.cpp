// The records of models/functions/ through the round-trip checks of RecordRoundTrip.h, but for those named
// ...Request, which are in RecordRoundTripFunctionRequestsTest.cpp so that neither source takes too long to compile.

#include "RecordRoundTrip.h"

#include "models/functions/AddFriendResponse.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/AzureResponse.h"
#include "models/functions/DailyLoginClaimDataResponse.h"
#include "models/functions/DailyLoginClaimDataTruckResponse.h"
#include "models/functions/DeleteAccountDataResponse.h"
#include "models/functions/EditCurrencyResponse.h"
#include "models/functions/EditExperienceResponse.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/FunctionResponseContext.h"
#include "models/functions/GrantLuckyItemDataResponse.h"
#include "models/functions/LuckyDropTableListDataResponse.h"
#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/functions/LuckyWheelSpinResponse.h"
#include "models/functions/ModifyItemUsageDataResponse.h"
#include "models/functions/OnLoginDataResponse.h"
#include "models/functions/ProPackDefaultDataResponse.h"
#include "models/functions/ProfileAdDataResponse.h"
#include "models/functions/ProfileCurrentLevelResponse.h"
#include "models/functions/ProfileDailyLoginDataResponse.h"
#include "models/functions/ProfileDataResponse.h"
#include "models/functions/SignalRConnectionResponse.h"
#include "models/functions/TruckDataControlResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/functions/ViolationCheckDataResponse.h"
#include "models/functions/VipFillDataResponse.h"
#include "models/functions/VipFillDataTruckResponse.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/EconomyDropTable.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryEmojiData.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryFanData.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryLeftWindowData.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryAccessoryWindshieldData.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryWindowTint.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/profile/AchievementStatistics.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"

namespace record_round_trip {

// Registers the answer and error records of one folder by naming them as template arguments of
// RegisterRecords, in the initialiser of a namespace-scope constant. FunctionResponseContext is a
// template and cannot be listed by itself, so it appears as three concrete types, holding
// TruckDataResponse, ProfileDataResponse and AddFriendResponse; a further payload type would need
// an entry of its own. Those three payloads are listed alone as well. The long second group of
// includes adds nothing to the list: it makes the economy, inventory, profile and time types
// complete for the walk through nested fields, so an include that seems unused here may still be
// needed.
const bool kFunctionsRegistered = RegisterRecords<
    AddFriendResponse, AzureFunctionError, AzureResponse, DailyLoginClaimDataResponse, DailyLoginClaimDataTruckResponse,
    DeleteAccountDataResponse, EditCurrencyResponse, EditExperienceResponse, FollowUsDataResponse,
    GrantLuckyItemDataResponse, LuckyDropTableListDataResponse, LuckyItemDataTruckResponse, LuckyWheelSpinResponse,
    ModifyItemUsageDataResponse, OnLoginDataResponse, ProPackDefaultDataResponse, ProfileAdDataResponse,
    ProfileCurrentLevelResponse, ProfileDailyLoginDataResponse, ProfileDataResponse, SignalRConnectionResponse,
    TruckDataControlResponse, TruckDataResponse, ViolationCheckDataResponse, VipFillDataResponse,
    VipFillDataTruckResponse, FunctionResponseContext<TruckDataResponse>, FunctionResponseContext<ProfileDataResponse>,
    FunctionResponseContext<AddFriendResponse>>(__FILE__, __LINE__);

}  // namespace record_round_trip
