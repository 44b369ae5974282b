// The records of models/content/ whose names begin with Content through the round-trip checks of RecordRoundTrip.h;
// the other records of the folder are in RecordRoundTripContentTest.cpp.

#include "RecordRoundTrip.h"

#include "models/content/ContentAchievement.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentAllCity.h"
#include "models/content/ContentAllVillage.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/ContentEventLevelData.h"
#include "models/content/ContentExploredMapRule.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/ContentTimeData.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/ContentVIP.h"
#include "models/content/ContentVersion.h"
#include "models/content/ContentViolationData.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/content/AchievementData.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/content/EventLevelDB.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"
#include "models/content/VIPPrize.h"
#include "models/content/VIPRuleData.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/economy/JovCurrency.h"
#include "models/values/JovTimeData.h"

namespace record_round_trip {

const bool kContentPrefixedRegistered = RegisterRecords<
    ContentAchievement, ContentAllCity, ContentAllVillage, ContentDailyLogin, ContentEventLevelData, ContentGamePlay,
    ContentLuckyWheelReward, ContentSocialMediaFollow, ContentTimeData, ContentTruckSpec, ContentVersion,
    ContentViolationData, ContentVIP, ContentAdRule, ContentExploredMapRule>(__FILE__, __LINE__);

}  // namespace record_round_trip
