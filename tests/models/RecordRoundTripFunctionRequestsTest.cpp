// The records of models/functions/ named ...Request through the round-trip checks of RecordRoundTrip.h; the other
// records of the folder are in RecordRoundTripFunctionsTest.cpp.

#include "RecordRoundTrip.h"

#include "models/functions/DailyLoginClaimDataRequest.h"
#include "models/functions/DailyLoginDataRequest.h"
#include "models/functions/DeleteAccountDataRequest.h"
#include "models/functions/EditCurrencyRequest.h"
#include "models/functions/EditExperienceRequest.h"
#include "models/functions/FollowUsDataRequest.h"
#include "models/functions/GrantLuckyItemDataRequest.h"
#include "models/functions/LuckyDropTableListDataRequest.h"
#include "models/functions/LuckyWheelSpinRequest.h"
#include "models/functions/ModifyItemUsageDataRequest.h"
#include "models/functions/NewsDataReadRequest.h"
#include "models/functions/NewsDataRequest.h"
#include "models/functions/OnLoginDataRequest.h"
#include "models/functions/ProPackDefaultDataRequest.h"
#include "models/functions/ProfileAdDataRequest.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "models/functions/SignalRConnectionRequest.h"
#include "models/functions/TruckDataControlRequest.h"
#include "models/functions/TruckDataDefaultRequest.h"
#include "models/functions/TruckTuningStanceDataRequest.h"
#include "models/functions/TruckUpgradeEngineLevelDataRequest.h"
#include "models/functions/TruckUpgradeGearboxLevelDataRequest.h"
#include "models/functions/TruckUpgradeNitroLevelDataRequest.h"
#include "models/functions/TruckUpgradeSuspensionLevelDataRequest.h"
#include "models/functions/TruckUpgradeTireLevelDataRequest.h"
#include "models/functions/TruckUpgradeTurboLevelDataRequest.h"
#include "models/functions/ViolationCheckDataRequest.h"
#include "models/functions/VipFillDataRequest.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ViolationCount.h"

namespace record_round_trip {

// Passes the request records of one folder to RegisterRecords as template arguments. The call is
// the initialiser of a namespace-scope constant, so no function has to be called by name for it to
// happen. Only the names in the list count: a new request record needs both its include and an
// entry, and leaving out the entry still compiles. The four headers from models/profile/ are the
// opposite case, included but not listed, since ProfileGame and the others are registered with the
// profile records. __FILE__ and __LINE__ expand at this call, so the place passed on is this list
// and not the header.
const bool kFunctionRequestsRegistered = RegisterRecords<
    DailyLoginClaimDataRequest, DailyLoginDataRequest, DeleteAccountDataRequest, EditCurrencyRequest,
    EditExperienceRequest, FollowUsDataRequest, GrantLuckyItemDataRequest, LuckyDropTableListDataRequest,
    LuckyWheelSpinRequest, ModifyItemUsageDataRequest, NewsDataReadRequest, NewsDataRequest, OnLoginDataRequest,
    ProPackDefaultDataRequest, ProfileAdDataRequest, ProfileCurrentLevelRequest, ProfileDataDefaultRequest,
    SignalRConnectionRequest, TruckDataControlRequest, TruckDataDefaultRequest, TruckTuningStanceDataRequest,
    TruckUpgradeEngineLevelDataRequest, TruckUpgradeGearboxLevelDataRequest, TruckUpgradeNitroLevelDataRequest,
    TruckUpgradeSuspensionLevelDataRequest, TruckUpgradeTireLevelDataRequest, TruckUpgradeTurboLevelDataRequest,
    ViolationCheckDataRequest, VipFillDataRequest>(__FILE__, __LINE__);

}  // namespace record_round_trip
