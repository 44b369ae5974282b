/*
 * Exercises the backend's ad rewards the way a client uses them: look up a placement, claim the
 * reward it currently shows, then check the answer, the balances and the ProfileAd record. The
 * fixture's clock moves when a test advances it, so waits of 30 or 45 minutes and a UTC midnight
 * can be checked to the millisecond. That clock starts at 10:00, and the expected times build on
 * it. A test that needs other seed content calls Rebuild before it signs a player in.
 */
#include <gtest/gtest.h>

#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"
#include "support/backend/BackendFixture.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;
namespace service = platform::backend::service;

// The test clock counts milliseconds, so 30 * kMinute - 1 is the last moment before a 30-minute
// reset.
constexpr std::int64_t kMinute = 60000;

// The minimal seed plus the wheel's title data, which names the lucky-wheel placement.
void AddWheel(service::SeedContent& seed) {
    // The value is JSON text, split over two raw literals that the compiler joins into one. Its
    // PlacementName has to match the name the wheel test asks for.
    seed.titleData.emplace_back(
        "LuckyWheelReward",
        R"({"LuckyWheelRewardList":[{"PlacementName":"lucky_wheel_android",)"
        R"("RewardItemList":["truck_b_001_bundle","cash_25k","diamond_100"],"BigRewardItemId":"truck_b_001"}]})");
}

class AdCallsTest : public ServiceFixture {
protected:
    AdCallsTest() { Rebuild(AddWheel); }

    Json Placement(const std::string& ticket, const std::string& placementName) {
        const Json list =
            Ok(ticket, "GetAdPlacements", {{"AppId", "MAVO3-Android"}, {"PlacementName", placementName}})["Placements"];
        // GoogleTest's ASSERT macros return without a value, so a helper that returns Json has to
        // use EXPECT and deal with the empty list itself.
        EXPECT_EQ(list.size(), 1u) << placementName;
        return list.empty() ? Json::object() : list[0];
    }
    // Claims the placement's current reward, as the client does after an ad.
    service::ServiceAnswer Reward(const std::string& ticket, const std::string& placementName) {
        // Looked up afresh for each claim, because the claim must name the RewardId shown at this
        // moment. The raw answer goes back to the test, which may expect a refusal.
        const Json placement = Placement(ticket, placementName);
        return Call(ticket, "RewardAdActivity",
                    {{"PlacementId", placement["PlacementId"]}, {"RewardId", placement["RewardId"]}});
    }
    // Views left on the four rungs, in order: {1, 0, 0, 0} means that rung 0 alone can be claimed.
    std::vector<int> LadderViews(const std::string& ticket) {
        std::vector<int> views;
        for (int i = 0; i < 4; ++i)
            views.push_back(Placement(ticket, "watch_earn_" + std::to_string(i) + "_android")["ViewsRemaining"]);
        return views;
    }
    // The record is stored as JSON text inside Value, so it needs a second parse. A player without
    // the key yields a null Json.
    Json ProfileAd(const std::string& ticket) {
        const Json data = Ok(ticket, "GetUserReadOnlyData", {{"Keys", {"ProfileAd"}}})["Data"];
        return data.contains("ProfileAd") ? Json::parse(data["ProfileAd"]["Value"].get<std::string>()) : Json();
    }
    // Hour carries the minutes as a fraction: 10.75 is 10:45. The date is fixed to the clock's
    // first day.
    static Json Calendar(double hour) { return {{"Hour", hour}, {"Day", 2}, {"Month", 3}, {"Year", 2026}}; }
    Json Balances(const std::string& ticket) { return Ok(ticket, "GetUserInventory")["Balances"]; }
};

TEST_F(AdCallsTest, TheWatchToEarnLadderRunsInOrderAndResetsAfterItsMinutes) {
    const std::string ticket = SignIn("device-1");
    EXPECT_EQ(LadderViews(ticket), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Placement(ticket, "watch_earn_0_android")["ViewsResetMinutes"], 30);
    // Rung 1 is refused while rung 0 is unclaimed. In these tests 1014 is the answer for a
    // placement that has no view to give.
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "watch_earn_1_android")), 1014);

    const Json first =
        Ok(ticket, "RewardAdActivity",
           {{"PlacementId", "plc_we_0"}, {"RewardId", Placement(ticket, "watch_earn_0_android")["RewardId"]}});
    EXPECT_EQ(first["GrantedCurrencies"], Json({{"CM", 5000}}));
    EXPECT_FALSE(first.contains("GrantedItems"));
    EXPECT_EQ(first["ViewsRemaining"], 0);
    EXPECT_EQ(ProfileAd(ticket)["profileWatchToEarn"], Json({{"AvailableIndex", 1},
                                                             {"LastRewardedPlacementName", "watch_earn_0_android"},
                                                             {"LastRewardedTime", Calendar(10.0)}}));
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "watch_earn_0_android")), 1014);

    // Rungs 1 to 3 are claimed at 10:01, 10:02 and 10:03, so the round ends three minutes after
    // its first reward.
    for (int i = 1; i < 4; ++i) {
        clock.Advance(kMinute);
        EXPECT_EQ(Reward(ticket, "watch_earn_" + std::to_string(i) + "_android").code, 200) << i;
    }
    // The round is complete: the client's "all collected" mark, and nothing rewards until the minutes pass.
    const Json complete = ProfileAd(ticket)["profileWatchToEarn"];
    // The index is 1, 2 and 3 after the first three rungs, but the fourth takes it to 5 rather
    // than 4.
    EXPECT_EQ(complete["AvailableIndex"], 5);
    EXPECT_EQ(complete["LastRewardedPlacementName"], "watch_earn_3_android");
    EXPECT_EQ(LadderViews(ticket), (std::vector<int>{0, 0, 0, 0}));
    // The wait runs from the round's last reward at 10:03. Rung 0 was claimed at 10:00, yet at
    // 10:32:59.999 it is still refused.
    clock.Advance(30 * kMinute - 1);
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "watch_earn_0_android")), 1014);

    clock.Advance(1);
    EXPECT_EQ(LadderViews(ticket), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Reward(ticket, "watch_earn_0_android").code, 200);
    EXPECT_EQ(ProfileAd(ticket)["profileWatchToEarn"]["AvailableIndex"], 1);
    // Rung 0 paid 5000 CM twice; rungs 1 to 3 brought the other 15000 CM and the 20 DM between
    // them.
    EXPECT_EQ(Balances(ticket), Json({{"CM", 25000}, {"DM", 20}, {"TC", 0}}));
}

TEST_F(AdCallsTest, AfterARoundEndsTheStaleNextRungIsAcceptedAndTheRoundGoesOn) {
    const std::string ticket = SignIn("device-1");
    ASSERT_EQ(Reward(ticket, "watch_earn_0_android").code, 200);
    ASSERT_EQ(Reward(ticket, "watch_earn_1_android").code, 200);
    clock.Advance(30 * kMinute);
    EXPECT_EQ(ProfileAd(ticket)["profileWatchToEarn"]["AvailableIndex"], 2);  // stored at the last reward
    // The wait reopens rung 0, while the stored index of 2 still keeps rung 2 open, so two rungs
    // can be claimed at once.
    EXPECT_EQ(LadderViews(ticket), (std::vector<int>{1, 0, 1, 0}));

    EXPECT_EQ(Reward(ticket, "watch_earn_2_android").code, 200);
    // Claiming rung 2 carries the old round on: rung 0 closes again and rung 3 is next.
    EXPECT_EQ(LadderViews(ticket), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(ProfileAd(ticket)["profileWatchToEarn"]["AvailableIndex"], 3);
}

TEST_F(AdCallsTest, TheLuckyWheelAdRewardsOncePerItsMinutesAndCountsSpins) {
    const std::string ticket = SignIn("device-1");
    const Json before = Placement(ticket, "lucky_wheel_android");
    EXPECT_EQ(before["ViewsRemaining"], 1);
    EXPECT_EQ(before["ViewsResetMinutes"], 45);
    // The current reward is drawn once and kept until it rewards.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Placement(ticket, "lucky_wheel_android")["RewardId"], before["RewardId"]);
    // A reward id the placement does not offer is refused without using up the view: the claim
    // with the right id below still succeeds.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "RewardAdActivity", {{"PlacementId", "plc_lucky"}, {"RewardId", "no_such"}})),
              1040);

    const Json rewarded =
        Ok(ticket, "RewardAdActivity", {{"PlacementId", "plc_lucky"}, {"RewardId", before["RewardId"]}});
    ASSERT_EQ(rewarded["GrantedItems"].size(), 1u);
    EXPECT_EQ(rewarded["ViewsRemaining"], 0);
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "lucky_wheel_android")), 1014);
    clock.Advance(45 * kMinute - 1);
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "lucky_wheel_android")), 1014);
    clock.Advance(1);
    EXPECT_EQ(Reward(ticket, "lucky_wheel_android").code, 200);

    // The second spin came 45 minutes after 10:00, and the record holds the latest one.
    EXPECT_EQ(ProfileAd(ticket)["profileLuckyWheel"]["LastRewardedTime"], Calendar(10.75));
    EXPECT_EQ(service::StatisticOrZero(service().db(), PlayerIdOf(ticket), "LuckyWheelSpinCount"), 2);
    // The wheel shares the ProfileAd record with the ladder, but spinning leaves the ladder's
    // index at 0.
    EXPECT_EQ(ProfileAd(ticket)["profileWatchToEarn"]["AvailableIndex"], 0);
}

TEST_F(AdCallsTest, TheCurrencyTableNeverRepeatsACurrencyThatCameInsideAGrantedItem) {
    // Gives the pro pack one reward that mixes 5 DM of its own with two items, one a bundle
    // holding a truck and one worth 25000 CM.
    Rebuild([](service::SeedContent& seed) {
        for (service::AdPlacement& placement : seed.placements)
            if (placement.placementId == "plc_pro_pack")
                placement.rewards = {
                    {"reward_mixed", "reward_mixed", 1, {{"DM", 5}}, {"truck_b_001_bundle", "cash_25k"}}};
    });
    const std::string ticket = SignIn("device-1");
    const Json answer = Ok(ticket, "RewardAdActivity", {{"PlacementId", "plc_pro_pack"}, {"RewardId", "reward_mixed"}});
    // CM is missing here although 25000 is paid out below: it came through cash_25k, which
    // GrantedItems already lists, and naming it twice would report the same money twice.
    EXPECT_EQ(answer["GrantedCurrencies"], Json({{"DM", 5}}));
    ASSERT_EQ(answer["GrantedItems"].size(), 2u);
    EXPECT_EQ(answer["GrantedItems"][0]["ItemId"], "truck_b_001");  // the container's content, not the container
    EXPECT_EQ(answer["GrantedItems"][1]["ItemId"], "cash_25k");
    EXPECT_EQ(Balances(ticket), Json({{"CM", 25000}, {"DM", 5}, {"TC", 0}}));
    const Json items = Ok(ticket, "GetUserInventory")["Items"];
    // cash_25k became balance when it was granted, so the truck is the one item kept, under the
    // instance id the answer gave.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemInstanceId"], answer["GrantedItems"][0]["ItemInstanceId"]);
}

TEST_F(AdCallsTest, ADailyCapCountsRewardsPerUtcDay) {
    const std::string ticket = SignIn("device-1");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Reward(ticket, "pro_pack_android").code, 200) << i;  // one moment
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "pro_pack_android")), 1014);
    const Json capped = Placement(ticket, "pro_pack_android");
    EXPECT_EQ(capped["ViewsRemaining"], 0);
    EXPECT_EQ(capped["ViewsResetMinutes"], 1440);

    clock.Advance(14 * 60 * kMinute - 1);  // 23:59:59.999
    EXPECT_EQ(ErrorCodeOf(Reward(ticket, "pro_pack_android")), 1014);
    // Midnight UTC lifts the cap 14 hours after the five claims, although ViewsResetMinutes says
    // 1440: the calendar day counts, not the time since a reward.
    clock.Advance(1);
    EXPECT_EQ(Reward(ticket, "pro_pack_android").code, 200);
    // Five rewards before midnight and one after it, at 1000 CM each.
    EXPECT_EQ(Balances(ticket)["CM"], 6000);
}

TEST_F(AdCallsTest, PlacementsAreListedForTheAppAndActivityIsRecorded) {
    const std::string ticket = SignIn("device-1");
    const Json all = Ok(ticket, "GetAdPlacements", {{"AppId", "MAVO3-Android"}})["Placements"];
    // The four ladder rungs, the wheel and the pro pack, which comes last.
    ASSERT_EQ(all.size(), 6u);
    const Json pro = all[5];
    EXPECT_EQ(pro["PlacementId"], "plc_pro_pack");
    EXPECT_EQ(pro["RewardName"], "reward_cash_1000");
    // Shows 1 although five claims a day are possible, so this figure is not the rest of the daily
    // allowance.
    EXPECT_EQ(pro["ViewsRemaining"], 1);
    EXPECT_TRUE(
        Ok(ticket, "GetAdPlacements", {{"AppId", "MAVO3-Android"}, {"PlacementName", "nope"}})["Placements"].empty());
    // An unknown placement name gives an empty list, but an unknown app is an error.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "GetAdPlacements", {{"AppId", "OTHER-App"}})), 1040);

    struct Case {
        Json request;
        int code;
    };
    // Code 0 marks an accepted report. An unknown activity word gives 1000; an unknown placement,
    // or a reward the placement does not offer, gives 1040.
    const Case reports[] = {
        {{{"PlacementId", "plc_pro_pack"}, {"RewardId", "reward_cash_1000"}, {"Activity", "Opened"}}, 0},
        {{{"PlacementId", "plc_pro_pack"}, {"RewardId", "reward_cash_1000"}, {"Activity", "end"}}, 0},
        {{{"PlacementId", "plc_pro_pack"}, {"RewardId", "reward_cash_1000"}, {"Activity", "Skipped"}}, 1000},
        {{{"PlacementId", "plc_pro_pack"}, {"RewardId", "reward_cash_5000"}, {"Activity", "Start"}}, 1040},
        {{{"PlacementId", "plc_nowhere"}, {"RewardId", "reward_cash_1000"}, {"Activity", "Start"}}, 1040},
    };
    for (const Case& c : reports)
        EXPECT_EQ(ErrorCodeOf(Call(ticket, "ReportAdActivity", c.request)), c.code) << c.request;
    auto rows = service().db().Prepare("SELECT activity FROM ad_activity ORDER BY id");
    std::vector<std::string> recorded;
    while (rows.Step()) recorded.push_back(rows.Text(0));
    // The accepted reports left one row each and the refused ones none. The lower-case "end" was
    // stored as "End".
    EXPECT_EQ(recorded, (std::vector<std::string>{"Opened", "End"}));
    // Reports reward nothing.
    EXPECT_EQ(Balances(ticket)["CM"], 0);
}

}  // namespace
