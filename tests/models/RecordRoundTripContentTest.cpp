// The records of models/content/ through the round-trip checks of RecordRoundTrip.h, but for those whose names begin
// with Content, which are in RecordRoundTripContentPrefixedTest.cpp so that neither source takes too long to
// compile.

#include "RecordRoundTrip.h"

#include "models/content/AchievementData.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/content/EventLevelDB.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/MultiplierRule.h"
#include "models/content/SkillPointRule.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/content/VIPPrize.h"
#include "models/content/VIPRuleData.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/content/WatchToEarnRuleData.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/JovCurrency.h"
#include "models/values/JovTimeData.h"

namespace record_round_trip {

const bool kContentRegistered = RegisterRecords<
    AchievementData, DailyLoginPrize, DailyLoginData, DailyLogin, EventLevelDB, LuckyWheelReward, SocialMediaFollowRule,
    TruckSpecData, TruckSpec, VersionCode, VersionData, ViolationPenalty, Violation, VIPPrize, VIPRuleData,
    WatchToEarnRuleData, LuckyWheelRuleData, SkillPointRule, LevelRule, ExperienceRule, MultiplierRule, UpgradePrice,
    TruckUpgradeRule>(__FILE__, __LINE__);

}  // namespace record_round_trip
