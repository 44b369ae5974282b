/*
 * Works out red-dot states on request by setting the player's cached profile and the cached ad
 * rules against the current time. GetRedDotStatus maps a key to one check; the two ad checks add a
 * reset period to the last reward, the login check compares dates, and the mail check scans the
 * news list without a clock. Where the records a check needs are absent, it answers false, so no
 * dot shows before the data is there.
 */
#include "ui/framework/RedDotUIManager.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "models/content/ContentAdRule.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

using DateTime = RedDotUIManager::DateTime;

// A missing stamp reads as the empty date, as an all-zero record does: long past.
DateTime StampOrEmpty(const M::Shared<M::JovTimeData>& stamp) {
    return stamp ? stamp->ToDateTime() : M::JovTimeData{}.ToDateTime();
}

DateTime ResetAt(const M::Shared<M::JovTimeData>& lastRewarded, int resetMinutes) {
    // A reward at 10:00 with a reset of 30 minutes gives 10:30. With no stamp the sum still lies
    // far in the past, so an ad not yet watched counts as ready.
    return StampOrEmpty(lastRewarded) + std::chrono::minutes(resetMinutes);
}

// Points into the manager's own record rather than at a copy, so it is fetched anew in each check
// and not kept.
PF_Profile* Profile() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfProfile : nullptr; }

const M::ContentAdRule* AdRule() {
    if (!PlayFabManager::Instance) return nullptr;
    return PlayFabManager::Instance->pfContent.contentAdRule.get();
}

}  // namespace

RedDotUIManager::DateTime RedDotUIManager::Now() const {
    // The system clock may tick finer than a millisecond; the cast cuts it to the precision of
    // DateTime so that both sides of a comparison match.
    return utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

bool RedDotUIManager::GetRedDotStatus(std::string_view key) const {
    if (key == kTopBarMailKey) return CheckTopBarMailButton();
    if (key == kLuckyWheelKey) return CheckLuckyWheel();
    if (key == kDailyLoginKey) return CheckDailyLogin();
    if (key == kWatchToEarnKey) return CheckWatchToEarn();
    if (key == kTowServiceKey) return CheckTowService();
    return false;
}

bool RedDotUIManager::CheckTopBarMailButton() {
    const PF_Profile* profile = Profile();
    if (!profile || !profile->profileNews || !profile->profileNews->newsList) return false;
    const auto& news = *profile->profileNews->newsList;
    return std::any_of(news.begin(), news.end(),
                       [](const M::Shared<M::JovNews>& message) { return message && message->NewsState == M::NewsState::Unread; });
}

bool RedDotUIManager::CheckLuckyWheel() const {
    const PF_Profile* profile = Profile();
    const M::ContentAdRule* rule = AdRule();
    if (!profile || !profile->profileAd || !profile->profileAd->profileLuckyWheel || !rule || !rule->LuckyWheelRuleData)
        return false;
    // With a reset at 10:30:00.000 the dot is still off at that very millisecond and on from
    // 10:30:00.001.
    return ResetAt(profile->profileAd->profileLuckyWheel->LastRewardedTime, rule->LuckyWheelRuleData->AdResetMinute) <
           Now();
}

bool RedDotUIManager::CheckWatchToEarn() const {
    const PF_Profile* profile = Profile();
    const M::ContentAdRule* rule = AdRule();
    if (!profile || !profile->profileAd || !profile->profileAd->profileWatchToEarn || !rule ||
        !rule->WatchToEarnRuleData)
        return false;
    // Unlike the wheel's check this includes the boundary: a reset at 10:30:00.000 already shows
    // at 10:30:00.000.
    return ResetAt(profile->profileAd->profileWatchToEarn->LastRewardedTime,
                   rule->WatchToEarnRuleData->AdResetMinute) <= Now();
}

// The whole UTC date decides: a claim on the same day of another year is not today's.
bool RedDotUIManager::CheckDailyLogin() const {
    const PF_Profile* profile = Profile();
    if (!profile || !profile->profileDailyLogin) return false;
    const M::Shared<M::JovTimeData>& claimed = profile->profileDailyLogin->lastClaimedTime;
    // A login record without a claim stamp shows the dot, whereas a missing record, handled above,
    // does not.
    if (!claimed) return true;
    // Flooring to days drops the time of day: a claim at 23:59 shows the dot again at 00:01, two
    // minutes later, while a claim at 00:01 keeps it off until midnight UTC.
    return std::chrono::floor<std::chrono::days>(claimed->ToDateTime()) != std::chrono::floor<std::chrono::days>(Now());
}

}  // namespace Jov
