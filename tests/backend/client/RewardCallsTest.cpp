// The reward and penalty calls of the backend client over the local service: a won street event, the
// traffic-violation check with its mails, the daily-login prize and the VIP bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ViolationCount.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/ServiceTime.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

constexpr const char* kEvent = "SprintRaceNo0";  // a street event of the shipped event levels
constexpr const char* kTruckDayTruck = "truck_kenworth_t680_001";  // the prize of day 28 of the shipped campaign
// In milliseconds. The product is 86400000, which fits an int before it is widened.
constexpr std::int64_t kDay = 24 * 3600000;

// Adds readers for the cached profile to the player fixture. The tests run an action through
// Answered and compare the events it returns, in order, with the expected list.
class RewardCallsTest : public backend_testing::PlayerClientFixture {
protected:
    // The level of the event in the cached progress list; -1 while the list has no entry for it.
    int EventLevel(const std::string& name) const {
        const auto& list = manager->pfProfile.missionList;
        // The list and its entries may be null, so both are checked. The first entry with the name
        // decides.
        if (!list || !list->LevelList) return -1;
        for (const auto& level : *list->LevelList)
            if (level && level->Name == name) return level->Level;
        return -1;
    }
    // Returns the message ids in the order of the news list, so mails added by a later check
    // appear at the end. A mail without a message id gives an empty string rather than being
    // skipped.
    std::vector<std::string> ViolationMails() const {
        std::vector<std::string> messages;
        const auto& news = manager->pfProfile.profileNews;
        if (news && news->newsList)
            for (const auto& mail : *news->newsList)
                if (mail && mail->TitleId == "news_traffic_violation_title") messages.push_back(mail->MessageId.value_or(""));
        return messages;
    }
    // The arguments run red light, accident, high speed; the case table below relies on that
    // order.
    static M::ViolationCount Counts(int redLight, int accident, int highSpeed) {
        M::ViolationCount counts;
        counts.RedLightViolationCount = redLight;
        counts.AccidentViolationCount = accident;
        counts.HighSpeedViolationCount = highSpeed;
        return counts;
    }
};

TEST_F(RewardCallsTest, AWonEventIsAnnouncedBeforeItsLocalLevelRisesAndANewNameStartsAtOne) {
    std::vector<int> levelsWhenAnnounced;
    // The handler runs while the event is being raised, so it records the level the screens would
    // see at that moment. The two wins give -1 and then 1, each one step behind the level found
    // after the call.
    heard->onEventComplete = [&] { levelsWhenAnnounced.push_back(EventLevel(kEvent)); };
    ASSERT_EQ(EventLevel(kEvent), -1) << "a new profile has completed no event";

    EXPECT_EQ(Answered([&] { manager->pfAzure.EventCompleted(kEvent); }), (Calls{"balances", "eventComplete", "close(false)"}));
    EXPECT_EQ(EventLevel(kEvent), 1) << "the service's record holds the event at level 1 now";
    Answered([&] { manager->pfAzure.EventCompleted(kEvent); });
    EXPECT_EQ(EventLevel(kEvent), 2);
    EXPECT_EQ(levelsWhenAnnounced, (std::vector<int>{-1, 1}));
    EXPECT_GT(manager->pfProfile.profileStatistics->Experience, 0) << "the service's total";
    // The reward's size is not fixed here; the cached cash only has to agree with the service's
    // balance.
    EXPECT_EQ(Cash(), BalanceOf("CM"));
}

// In the last case red light rises from 1 to 2 and is mailed, while high speed falls from 2 to 1
// and is not. The reported increments still include the fall, as -1.
TEST_F(RewardCallsTest, AViolationCheckMailsEachKindThatRoseAndReportsTheIncrements) {
    const struct {
        M::ViolationCount current, now;
        std::vector<std::string> mails;
    } cases[] = {
        {Counts(0, 0, 0), Counts(0, 1, 0), {"news_traffic_violation_accident_message"}},
        {Counts(0, 1, 0), Counts(0, 1, 0), {}},
        {Counts(1, 0, 2), Counts(2, 0, 1), {"news_traffic_violation_red_light_message"}},
    };
    for (const auto& c : cases) {
        // Mails pile up over the cases because the player stays the same, so each round remembers
        // how many there were.
        const auto before = ViolationMails();
        // The event gets copies, so the expectations below are worked out from the untouched table
        // row.
        M::ViolationCount current = c.current, now = c.now;
        EXPECT_EQ(Answered([&] { Jov::Events::GamePlay::ViolationCheck.Call(current, now); }),
                  (Calls{"violationCheck", "balances", "close(false)"}));
        const auto& told = heard->violations.back();
        EXPECT_EQ(told.RedLightViolationCount, c.now.RedLightViolationCount - c.current.RedLightViolationCount);
        EXPECT_EQ(told.AccidentViolationCount, c.now.AccidentViolationCount - c.current.AccidentViolationCount);
        EXPECT_EQ(told.HighSpeedViolationCount, c.now.HighSpeedViolationCount - c.current.HighSpeedViolationCount);
        const auto after = ViolationMails();
        // Compares everything past the earlier mails, so an extra or missing mail fails the case
        // just as a wrong one does. The offset is cast because iterator arithmetic is signed.
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end()), c.mails);
    }
    EXPECT_EQ(Cash(), BalanceOf("CM"));
}

TEST_F(RewardCallsTest, TheDailyLoginPaysOncePerDayAndItsTruckDayAddsTheTruck) {
    EXPECT_EQ(Answered([] { Jov::Events::UICommon::DailyLoginRewardClaim.Call(); }),
              (Calls{"balances", "dailyLogin", "close(false)"}));
    EXPECT_EQ(manager->pfProfile.profileDailyLogin->DailyLoginCount, 1);
    // Taken after the first claim, so both the refused claim and the truck day are measured from
    // the same starting point.
    const int cash = Cash();
    const std::size_t trucks = manager->pfInventory.truckList.size();

    // The clock has not moved to another day, so the second claim is refused. The error is the
    // only event: no balance change and no closing call.
    EXPECT_EQ(Answered([] { Jov::Events::UICommon::DailyLoginRewardClaim.Call(); }), (Calls{"contextError(NOT_ALLOWED)"}));
    EXPECT_EQ(manager->pfProfile.profileDailyLogin->DailyLoginCount, 1);
    EXPECT_EQ(Cash(), cash);

    // Twenty-seven days claimed, the last one yesterday: today is the truck day.
    platform::backend::service::PutReadOnlyRecord(
        service().db(), playerId, "DailyLoginProfile",
        {{"DailyLoginCount", 27}, {"lastLoginTime", platform::backend::service::JovTimeOf(clock.now)},
         {"lastClaimedTime", platform::backend::service::JovTimeOf(clock.now - kDay)}},
        clock.now);
    // The record was written straight to the service, so the client's cached count was still 1.
    // Reaching 28 shows that the count comes from the service's answer and is not raised locally.
    EXPECT_EQ(Answered([] { Jov::Events::UICommon::DailyLoginRewardClaim.Call(); }),
              (Calls{"balances", "dailyLogin", "close(false)"}));
    EXPECT_EQ(manager->pfProfile.profileDailyLogin->DailyLoginCount, 28);
    // Asserted before back() is read, so the truck examined next is the one just added.
    ASSERT_EQ(manager->pfInventory.truckList.size(), trucks + 1);
    const auto& won = manager->pfInventory.truckList.back();
    EXPECT_EQ(won->ItemId, kTruckDayTruck);
    ASSERT_TRUE(won->inventoryTruckData);
    EXPECT_FALSE(won->inventoryTruckData->PaintInstanceId.value_or("").empty()) << "with its factory parts";
    EXPECT_EQ(Cash(), cash + 20000) << "the day's cash";
}

// The first fill leaves the level at 0 with 4 on the bar and costs 40 diamonds, taking 10000 down
// to 9960.
TEST_F(RewardCallsTest, AVipFillSetsTheBarTheLevelAndTheBalances) {
    EXPECT_EQ(Answered([] { Jov::Events::UIMenu::VipFill.Call(4); }), (Calls{"balances", "vip", "close(false)"}));
    EXPECT_EQ(manager->pfProfile.profileVIP->rechargeableCurrency->Amount, 4u);
    EXPECT_EQ(manager->pfProfile.profileStatistics->VIPLevel, 0);
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, 10000 - 40) << "four tenths of the level's DM 100";

    // Asks for 10 with 4 already on the bar. The level rises to 1 and the bar ends at 0, not at 4,
    // so nothing beyond a full bar is carried into the next level.
    Answered([] { Jov::Events::UIMenu::VipFill.Call(10); });
    EXPECT_EQ(manager->pfProfile.profileVIP->rechargeableCurrency->Amount, 0u);
    EXPECT_EQ(manager->pfProfile.profileStatistics->VIPLevel, 1);
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, BalanceOf("DM"));
    EXPECT_EQ(Cash(), BalanceOf("CM"));
}

}  // namespace
