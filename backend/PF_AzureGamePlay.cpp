/*
 * Asks the backend to settle event wins, traffic violations, the daily login and VIP fills, then
 * brings the cached profile in line with its answers. PF_AzureGamePlay forwards to a wrapper's
 * Run, which sends the request through Frame::Execute and returns; the handler does the rest when
 * the answer arrives. Handlers write balances and profile values before raising
 * OnVirtualCurrencyChanged, and finish their events by closing the waiting state. Profile records
 * are created when first needed, so a profile that has not been filled yet can still take an
 * answer.
 */
#include "backend/PF_AzureGamePlay.h"

#include <algorithm>
#include <memory>

#include "backend/PF_Azure.h"
#include "backend/PF_AzureAnswerSteps.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/DailyLoginClaimDataRequest.h"
#include "models/functions/DailyLoginClaimDataResponse.h"
#include "models/functions/DailyLoginClaimDataTruckResponse.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileCurrentLevelResponse.h"
#include "models/functions/ViolationCheckDataRequest.h"
#include "models/functions/ViolationCheckDataResponse.h"
#include "models/functions/VipFillDataRequest.h"
#include "models/functions/VipFillDataResponse.h"
#include "models/functions/VipFillDataTruckResponse.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ViolationCount.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using PF::AnswerSteps::ApplyBalances;
using PF::AnswerSteps::ApplyGrantedTruck;
using PF::AnswerSteps::EnvelopeText;

// Null while no manager exists; handlers test it and then skip only the profile writes.
PF_Profile* Profile() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfProfile : nullptr; }

// Creates the statistics record on first use, so the returned reference is always valid. It refers
// to the cached record itself, and writing through it changes what other readers of the profile
// see.
M::ProfileStatistics& StatisticsOf(PF_Profile& profile) {
    if (!profile.profileStatistics) profile.profileStatistics = std::make_shared<M::ProfileStatistics>();
    return *profile.profileStatistics;
}

// The won event's level rises by one. An event the list does not hold yet is added at level 1, as the
// backend's record holds it after its first completion.
void RaiseEventLevel(PF_Profile& profile, const std::string& eventName) {
    if (!profile.missionList) profile.missionList = std::make_shared<M::MissionList>();
    // A reference to the optional list inside the profile, so the emplace below fills the cached
    // list and not a copy.
    auto& levels = profile.missionList->LevelList;
    if (!levels) levels.emplace();
    const auto entry = std::find_if(levels->begin(), levels->end(), [&](const auto& level) {
        return level && level->Name == eventName;
    });
    if (entry != levels->end()) {
        // An event held at level 3 becomes 4. One not listed yet starts at 1 below, and its next
        // win finds that entry and makes it 2.
        ++(*entry)->Level;
        return;
    }
    auto added = std::make_shared<M::LevelList>();
    added->Name = eventName;
    added->Level = 1;
    levels->push_back(std::move(added));
}

constexpr const char* kViolationTitle = "news_traffic_violation_title";
constexpr const char* kViolationSender = "news_traffic_violation_sender";

// The mails share title, sender and custom data; only the message key tells the kinds of violation
// apart.
void PostViolationMail(const char* messageKey) {
    if (!PlayFabManager::Instance) return;
    M::OrderedMap<M::Text> customData;
    customData.Set("CURRENCY", "450");
    customData.Set("COUNT", "1");
    PlayFabManager::Instance->pfAzure.ProfileNews(kViolationTitle, messageKey, kViolationSender, customData);
}

}  // namespace

namespace PF::Azure_GamePlay {

void EventCompletedData::Run(const std::string& eventName) {
    engine::Log::Info("EventCompleted : ");
    Frame::Execute<M::ProfileCurrentLevelRequest, M::ProfileCurrentLevelResponse>(
        {kFunctionName, "ProfileCurrentLevelResponse"}, M::ProfileCurrentLevelRequest(eventName),
        [eventName](const M::ProfileCurrentLevelResponse& response) {
            engine::Log::Info("functionResponseContext: " + EnvelopeText(response));
            ApplyBalances(response);
            // The answer carries the new total, which replaces the cached experience and is not
            // added to it.
            if (PF_Profile* profile = Profile()) StatisticsOf(*profile).Experience = response.ExperienceValue;
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::OnEventComplete.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
            // After the events: the screens compare the level they show with the one before the win.
            if (PF_Profile* profile = Profile()) RaiseEventLevel(*profile, eventName);
        });
}

// Both arguments are running counts, and the difference is what gets reported. With red lights
// going from 2 to 3 and accidents staying at 1, the increments are 1 and 0, so only the red-light
// mail is posted.
void ViolationCheckData::Run(const M::ViolationCount& currentData, const M::ViolationCount& newData) {
    auto increments = std::make_shared<M::ViolationCount>();
    increments->RedLightViolationCount = newData.RedLightViolationCount - currentData.RedLightViolationCount;
    increments->AccidentViolationCount = newData.AccidentViolationCount - currentData.AccidentViolationCount;
    increments->HighSpeedViolationCount = newData.HighSpeedViolationCount - currentData.HighSpeedViolationCount;
    // A separate copy for the handler, since the increments object itself is shared with the
    // request.
    const M::ViolationCount rose = *increments;
    Frame::Execute<M::ViolationCheckDataRequest, M::ViolationCheckDataResponse>(
        {kFunctionName, "ViolationCheckDataResponse"},
        M::ViolationCheckDataRequest(std::make_shared<M::ViolationCount>(currentData), increments),
        [rose](const M::ViolationCheckDataResponse& response) {
            // The captured counts are const inside the handler, so the event gets its own copy and
            // the tests below still read the original increments.
            M::ViolationCount told = rose;
            Events::PlayFab::OnViolationCheck.Call(told);
            // Each kind is tested on its own, so one check can post several mails. A count that
            // stayed level or fell posts none.
            if (rose.RedLightViolationCount > 0) PostViolationMail("news_traffic_violation_red_light_message");
            if (rose.AccidentViolationCount > 0) PostViolationMail("news_traffic_violation_accident_message");
            if (rose.HighSpeedViolationCount > 0) PostViolationMail("news_traffic_violation_speed_limit_message");
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_GamePlay

namespace PF::Azure_Other {

void DailyLoginClaimData::Run() {
    Frame::Execute<M::DailyLoginClaimDataRequest, M::DailyLoginClaimDataResponse>(
        {kFunctionName, "DailyLoginClaimDataResponse"}, M::DailyLoginClaimDataRequest(""),
        [](const M::DailyLoginClaimDataResponse& response) {
            engine::Log::Info("DailyLoginClaimData: " + EnvelopeText(response));
            // The prize truck is optional in the answer. It is stored before
            // OnDailyLoginRewardClaimed, so a screen reacting to the claim finds it among the
            // owned trucks.
            if (response.DailyLoginClaimDataTruckResponse) ApplyGrantedTruck(*response.DailyLoginClaimDataTruckResponse);
            engine::Log::Info("Daily login count" + std::to_string(response.dailyLoginCount));
            ApplyBalances(response);
            if (PF_Profile* profile = Profile()) {
                if (!profile->profileDailyLogin) profile->profileDailyLogin = std::make_shared<M::ProfileDailyLogin>();
                // Claim time and count both come from the backend's answer; the client does not
                // advance the count itself.
                profile->profileDailyLogin->lastClaimedTime = response.lastClaimedTime;
                profile->profileDailyLogin->DailyLoginCount = response.dailyLoginCount;
            }
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::OnDailyLoginRewardClaimed.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void VipFillData::Run(int increaseRate) {
    Frame::Execute<M::VipFillDataRequest, M::VipFillDataResponse>(
        {kFunctionName, "VipFillDataResponse"}, M::VipFillDataRequest(increaseRate), [](const M::VipFillDataResponse& response) {
            engine::Log::Info("VipFillData: " + EnvelopeText(response));
            if (PF_Profile* profile = Profile()) {
                if (!profile->profileVIP) profile->profileVIP = std::make_shared<M::ProfileVIP>();
                // A reference to the profile's own pointer, so a bar created on the next line
                // stays in the cached VIP record.
                auto& bar = profile->profileVIP->rechargeableCurrency;
                if (!bar) bar = std::make_shared<M::JovCurrency>();
                // The amount is unsigned; a negative answer would wrap into a nearly full bar.
                bar->Amount = static_cast<std::uint32_t>(std::max(response.RechargeableCurrency, 0));
                // The VIP level is kept with the statistics, not in the VIP record that holds the
                // bar. Both are updated before OnVIPChanged, so listeners see a matching level and
                // fill.
                StatisticsOf(*profile).VIPLevel = response.VipLevel;
            }
            ApplyBalances(response);
            // A truck comes only with some answers. It is stored before the events, like the
            // balances.
            if (response.vipFillDataTruckResponse) ApplyGrantedTruck(*response.vipFillDataTruckResponse);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::OnVIPChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Other

// The id passed here is the event's name: it is sent to the backend and later compared with the
// Name of the cached level entries.
void PF_AzureGamePlay::EventCompleted(const std::string& eventId) { PF::Azure_GamePlay::EventCompletedData::Run(eventId); }
// The order of the arguments matters: the earlier counts come first, and swapping them would turn
// each rise into a negative increment.
void PF_AzureGamePlay::ViolationCheck(const M::ViolationCount& currentData, const M::ViolationCount& newData) {
    PF::Azure_GamePlay::ViolationCheckData::Run(currentData, newData);
}
void PF_AzureGamePlay::DailyLoginClaim() { PF::Azure_Other::DailyLoginClaimData::Run(); }
void PF_AzureGamePlay::VipFill(int increaseRate) { PF::Azure_Other::VipFillData::Run(increaseRate); }

}  // namespace Jov
