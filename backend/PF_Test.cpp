/*
 * Drives the backend client by hand from a developer menu. MenuEntries pairs labels with member
 * functions; an entry raises the bus event a screen would raise, which PlayFabManager's handlers
 * then pick up, calls a part of the manager directly, or sends requests to the client API. Both
 * level calculations take their rules from the title content through LevelRuleList. Without a
 * manager the calls to its parts are skipped and the rule list is empty.
 */
#include "backend/PF_Test.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "backend/PF_Profile_Helper.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/MissionData.h"
#include "platform/backend/levels/LevelWalk.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Brings a 64-bit sum back into int range by stopping at the limits instead of wrapping:
// 3000000000 becomes 2147483647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The level rules the title-content part holds, in list order; none before the title content is read.
std::vector<M::Shared<M::LevelRule>> LevelRuleList(const engine::Ref<PlayFabManager>& manager) {
    if (!manager || !manager->pfContent.experienceRule || !manager->pfContent.experienceRule->levelRuleList) return {};
    return *manager->pfContent.experienceRule->levelRuleList;
}

}  // namespace

void PF_Test::OnCreated() {
    // A manager that was assigned beforehand is kept; the shared instance only fills an empty
    // reference.
    if (!playFabManager) playFabManager = PlayFabManager::Instance;
}

void PF_Test::SelectFreeDrive() {
    M::MissionData missionData;
    missionData.FromTargetType = M::FromTargetType::FreeDrive;
    // A local record is enough here: PlayFabManager's handler for this event copies the mission
    // data into the profile.
    Events::UIMenu::SelectFreeDrive.Call(missionData);
}

void PF_Test::StartFreeDrive() { Events::UIMenu::StartFreeDrive.Call(); }

void PF_Test::OnRewardedVideoAdWatchToEarnRewarded() {
    if (!playFabManager || !playFabManager->pfAd.watchToEarnAdData.adPlacementDataList) return;
    for (const M::Shared<M::AdPlacementData>& placement : *playFabManager->pfAd.watchToEarnAdData.adPlacementDataList) {
        // The placement is found by its Index field, not by its position in the list. The first
        // match is raised and ends the search; without a match no event goes out.
        if (!placement || placement->Index != watchToEarnAdDataTestIndex) continue;
        Events::Mediation::OnRewardedVideoAdRewarded.Call(*placement);
        return;
    }
}

void PF_Test::OnRewardedVideoAdLuckyRewarded() {
    // The lucky wheel has a single placement record, so no index is needed.
    if (!playFabManager || !playFabManager->pfAd.luckyWheelAdData) return;
    Events::Mediation::OnRewardedVideoAdRewarded.Call(*playFabManager->pfAd.luckyWheelAdData);
}

void PF_Test::SearchFriendsWithPlayFabIdTest() {
    if (playFabManager) playFabManager->pfFriends.SearchFriendsWithPlayFabId(playFabId);
}

void PF_Test::AddFriendWithPlayFabIdTest() {
    if (playFabManager) playFabManager->pfFriends.AddFriendWithPlayFabId(playFabId);
}

void PF_Test::RemoveFriendWithPlayFabIdTest() {
    if (playFabManager) playFabManager->pfFriends.RemoveFriendWithPlayFabId(playFabId);
}

// The price of a step is the running total, not the single level's experience. With rules that
// give 100 for each level, 1500 pays 100, 200, 300, 400 and 500, which leaves 0; the next total,
// 600, is too much, so n stops at 5 and `level` becomes 4.
void PF_Test::ExpLevelTest() {
    engine::Log::Info("ExpLevelTest");
    const auto rules = LevelRuleList(playFabManager);
    // Both bounds exclusive. Each step passes one more level of the walk's own range, so it ends.
    const auto ruleFor = [&rules](int n) -> const M::LevelRule* {
        // The first matching rule wins, so list order matters where ranges overlap. Level 0 needs
        // a MinValue below 0: a rule from -1 to 10 covers levels 0 to 9.
        for (const M::Shared<M::LevelRule>& rule : rules)
            if (rule && rule->MinValue < n && n < rule->MaxValue) return rule.get();
        return nullptr;
    };
    int n = 0;
    std::int64_t sum = 0;
    while (const M::LevelRule* rule = ruleFor(n)) {
        sum += rule->Experince;
        if (texp < sum) break;
        engine::Log::Info("cal " + std::to_string(n) + " levelexp " + std::to_string(sum));
        // The check above ensures that texp is at least `sum`, so the remainder is not negative.
        texp = ClampToInt(texp - sum);
        ++n;
    }
    // n is the first level that was not reached. If no rule covers level 0 the loop does not run
    // and `level` becomes -1.
    level = n - 1;
    engine::Log::Info("level : " + std::to_string(level) + " nextlevel : " + std::to_string(n) + " progress " +
                      std::to_string(texp));
}

int PF_Test::GetCurrentLevelMaxExperience(int targetLevel) {
    // The walk takes a whole ExperienceRule, so a temporary one is filled with the current list;
    // its sum is clamped to int on return.
    M::ExperienceRule experienceRule;
    experienceRule.levelRuleList = LevelRuleList(playFabManager);
    return ClampToInt(platform::backend::LevelExperience(PF_Profile_Helper::LevelRules(experienceRule), targetLevel));
}

void PF_Test::GetProfileMissionDataTest() {
    if (playFabManager) playFabManager->pfAzure.ProfileMissionData();
}

void PF_Test::PayForPurchaseTest() {
    using platform::backend::PlayFabClientAPI;
    platform::backend::StartPurchaseRequest start;
    start.StoreId = "store_shop_cash";
    start.Items.push_back({"zanvo_diamond_5", 1});
    PlayFabClientAPI::StartPurchase(start, [](const auto&) {}, [](const auto&) {});
    // The payment and the confirmation go out with default requests, because nothing is read from
    // the answer to the first call.
    PlayFabClientAPI::PayForPurchase({}, [](const auto&) {}, [](const auto&) {});
    PlayFabClientAPI::ConfirmPurchase({}, [](const auto&) {}, [](const auto&) {});
}

const std::vector<PF_Test::Entry>& PF_Test::MenuEntries() {
    // Built at the first call and kept for the rest of the process, so the returned reference
    // stays valid. An entry has to be a void member function without arguments, and running it
    // needs a PF_Test object.
    static const std::vector<Entry> entries = {
        {"SelectFreeDriveTest", &PF_Test::SelectFreeDrive},
        {"StartFreeDriveTest", &PF_Test::StartFreeDrive},
        {"OnRewardedVideoAdWatchToEarnRewarded", &PF_Test::OnRewardedVideoAdWatchToEarnRewarded},
        {"OnRewardedVideoAdLuckyRewarded", &PF_Test::OnRewardedVideoAdLuckyRewarded},
        {"SearchFriendsTest", &PF_Test::SearchFriendsWithPlayFabIdTest},
        {"AddFriendWithPlayFabIdTest", &PF_Test::AddFriendWithPlayFabIdTest},
        {"RemoveFriendWithPlayFabIdTest", &PF_Test::RemoveFriendWithPlayFabIdTest},
        {"ExpLevelTest", &PF_Test::ExpLevelTest},
        {"GetProfileMissionDataTest", &PF_Test::GetProfileMissionDataTest},
        {"PayForPurchaseTest", &PF_Test::PayForPurchaseTest},
    };
    return entries;
}

}  // namespace Jov
