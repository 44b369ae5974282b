/*
 * Plays rewarded ads against the local backend and checks what the client's cache, events and
 * server calls look like afterwards. Each test raises the mediation event with a copy of a
 * placement record marked as rewarded; the ad module then claims the reward, updates balances or
 * inventory, re-reads the placements and announces the result. The fixture must load the catalogue
 * and the placements before a reward is raised. Derived fixtures edit the seed in their
 * constructors, so the altered placements are in place when the set-up reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/PF_Ad.h"
#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/Mediation.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileWatchToEarn.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::SeedContent;
using platform::backend::PlayFabSdk;

// A signed-in player whose client read the catalogue and the ad placements, as the start-up leaves them.
class AdRewardTest : public backend_testing::PlayerClientFixture {
protected:
    explicit AdRewardTest(std::function<void(SeedContent&)> editSeed = {}) : PlayerClientFixture(std::move(editSeed)) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // The catalogue goes straight into the economy cache, since the item set-up after a grant
        // depends on it: with the cache emptied, a granted truck gets no set-up.
        auto catalogue = Sdk<platform::backend::GetCatalogItemsRequest, platform::backend::GetCatalogItemsResult>(
            "GetCatalogItems", {"main"});
        manager->pfEconomy.currentCatalog = catalogue.Items;
        // Placements are read asynchronously, so the answers have to settle before a test looks up
        // a record.
        manager->pfAd.Init(manager);
        Settle();
    }

    // The part's record of the placement as the ad module hands it over once the video granted its reward.
    M::AdPlacementData Watched(const std::string& placementName) {
        const auto held = manager->pfAd.FindPlacement(placementName);
        EXPECT_TRUE(held) << placementName;
        // EXPECT_TRUE does not leave the function, so a missing placement falls back to a blank
        // record instead of dereferencing null; the failure is already recorded by then. The state
        // is changed on this copy, which leaves the cached record as it was.
        M::AdPlacementData watched = held ? *held : M::AdPlacementData(0, "", "", "", "", M::AdType::None);
        watched.AdState = M::AdState::Rewarded;
        return watched;
    }
    Calls Rewarded(const std::string& placementName) {
        M::AdPlacementData watched = Watched(placementName);
        return Answered([&] { Jov::Events::Mediation::OnRewardedVideoAdRewarded.Call(watched); });
    }
    // Matches the whole string, argument included, so "rewardAd(watch_earn_0_android)" does not
    // count a reward for another placement.
    static int Count(const Calls& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // A running total, so tests read it before acting and compare against that value plus the
    // expected number of calls.
    static int SdkCalls(const std::string& name) { return PlayFabSdk::Current().CallCount(name); }

    std::vector<int> WatchToEarnIndexes() const {
        std::vector<int> indexes;
        // Indexes are collected in list order without sorting, so comparing them with {0, 1, 2, 3}
        // checks the ladder's order as well as its contents.
        for (const auto& record : *manager->pfAd.watchToEarnAdData.adPlacementDataList) indexes.push_back(record->Index);
        return indexes;
    }
};

TEST_F(AdRewardTest, TheSeededPlacementsBecomeTheLadderTheWheelAndTheProPackRecords) {
    ASSERT_TRUE(manager->pfAd.IsInitialized());
    EXPECT_EQ(WatchToEarnIndexes(), (std::vector<int>{0, 1, 2, 3}));
    const auto& first = *manager->pfAd.watchToEarnAdData.adPlacementDataList->front();
    EXPECT_EQ(first.PlacementName, "watch_earn_0_android");
    EXPECT_EQ(first.PlacementId, "plc_we_0");
    EXPECT_EQ(first.AdType, M::AdType::WatchToEarn);
    EXPECT_EQ(first.AdState, M::AdState::Passed);
    // Asserted rather than expected, because the lines below dereference both records and would
    // crash on a null one.
    ASSERT_TRUE(manager->pfAd.luckyWheelAdData && manager->pfAd.proPackData);
    EXPECT_EQ(manager->pfAd.luckyWheelAdData->AdType, M::AdType::LuckyWheel);
    EXPECT_EQ(manager->pfAd.proPackData->PlacementId, "plc_pro_pack");
    EXPECT_EQ(manager->pfAd.proPackData->AdType, M::AdType::ProPack);
    EXPECT_EQ(heard->Count("watchToEarnReady"), 1);
    EXPECT_EQ(heard->Count("luckyWheelReady"), 1);
}

TEST_F(AdRewardTest, AWatchToEarnRewardAddsItsCashMovesTheLadderOnAndIsNotPaidTwice) {
    const int cash = Cash();
    const int timers = Ran("ProfileAdGetFunction");
    const int claims = SdkCalls("RewardAdActivity");
    // Taken ahead of the reward, so it can be told apart from the record that the refresh puts in
    // its place.
    const auto before = manager->pfAd.FindPlacement("watch_earn_0_android");

    const Calls heardNow = Rewarded("watch_earn_0_android");
    EXPECT_EQ(Ran("ProfileAdGetFunction"), timers + 1);
    EXPECT_EQ(SdkCalls("RewardAdActivity"), claims + 1);
    EXPECT_EQ(Cash(), cash + 5000) << "the seeded reward, added to the cached balance";
    EXPECT_EQ(Count(heardNow, "balances"), 1);
    EXPECT_EQ(Count(heardNow, "rewardAd(watch_earn_0_android)"), 1);
    EXPECT_EQ(Count(heardNow, "rewardAdInventory"), 0) << "no item was granted";
    ASSERT_TRUE(manager->pfProfile.profileAd && manager->pfProfile.profileAd->profileWatchToEarn);
    // Claiming index 0 makes index 1 the next step that can be rewarded.
    EXPECT_EQ(manager->pfProfile.profileAd->profileWatchToEarn->AvailableIndex, 1);
    const auto after = manager->pfAd.FindPlacement("watch_earn_0_android");
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "the refresh replaced the record";
    // The rewarded state was set on the copy passed to the event; the record read afresh is back
    // to Passed.
    EXPECT_EQ(after->AdState, M::AdState::Passed);
    EXPECT_EQ(WatchToEarnIndexes(), (std::vector<int>{0, 1, 2, 3}));

    // The ladder has moved on: the service refuses the same placement again, and nothing is granted here.
    const Calls again = Rewarded("watch_earn_0_android");
    EXPECT_EQ(Count(again, "error"), 1);
    EXPECT_EQ(Count(again, "rewardAd(watch_earn_0_android)"), 0);
    EXPECT_EQ(Count(again, "balances"), 0);
    EXPECT_EQ(Cash(), cash + 5000);
}

TEST_F(AdRewardTest, ARewardBeforeTheInventoryReadAddsToZeroBalances) {
    // With no balances object the reward has nothing to add to, so one has to be created: zero
    // plus the seeded 5000 gives exactly 5000.
    manager->pfInventory.virtualCurrency = nullptr;  // as no balances had been read yet
    Rewarded("watch_earn_0_android");
    ASSERT_TRUE(manager->pfInventory.virtualCurrency);
    EXPECT_EQ(Cash(), 5000);
}

TEST_F(AdRewardTest, AnAnswerForAPlacementNoLongerListedGoesOnWithTheRecordItWasGiven) {
    M::AdPlacementData watched = Watched("watch_earn_0_android");
    // Holding the answers leaves the claim in flight while the list is emptied, so the placement
    // cannot be found when its answer arrives. The event is raised directly here, because the
    // usual helper would wait for that answer.
    PlayFabSdk::Current().HoldAnswers(true);
    Jov::Events::Mediation::OnRewardedVideoAdRewarded.Call(watched);
    manager->pfAd.watchToEarnAdData.adPlacementDataList->clear();
    PlayFabSdk::Current().HoldAnswers(false);
    // Read before the released answer is processed, so the 5000 still shows up as a difference.
    // The empty action below only gives that answer time to arrive.
    const int cash = Cash();
    const Calls heardNow = Answered([] {});
    EXPECT_EQ(Count(heardNow, "rewardAd(watch_earn_0_android)"), 1);
    EXPECT_EQ(Cash(), cash + 5000);
    EXPECT_EQ(manager->pfProfile.profileAd->profileWatchToEarn->LastRewardedPlacementName, "watch_earn_0_android");
}

// Placements read in another order, without the pro pack.
class AdPlacementOrderTest : public AdRewardTest {
protected:
    AdPlacementOrderTest()
        : AdRewardTest([](SeedContent& seed) {
              // Reversing hands the ladder over as 3, 2, 1, 0, so a client that kept the order of
              // the answer would fail the test. Reindex comes last because both the order and the
              // number of placements have changed by then.
              std::reverse(seed.placements.begin(), seed.placements.end());
              std::erase_if(seed.placements, [](const auto& p) { return p.placementName == "pro_pack_android"; });
              seed.Reindex();
          }) {}
};

TEST_F(AdPlacementOrderTest, TheLadderIsSortedByIndexAndAMissingProPackStaysEmpty) {
    EXPECT_EQ(WatchToEarnIndexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(manager->pfAd.proPackData);
    EXPECT_TRUE(manager->pfAd.luckyWheelAdData);
}

// The first watch-to-earn ad pays the special truck bundle; the pro-pack ad pays CM 100 and a cash pack.
class TruckRewardTest : public AdRewardTest {
protected:
    TruckRewardTest()
        : AdRewardTest([](SeedContent& seed) {
              // The truck reward carries an item and an empty currency list, while the pack reward
              // carries both CM 100 and an item. Between them they cover a grant with no currency
              // and one where two amounts must add up.
              for (auto& placement : seed.placements) {
                  if (placement.placementName == "watch_earn_0_android")
                      placement.rewards = {{"rwd_truck", Jov::PF_Ad::kSpecialBundleRewardName, 1, {},
                                            {std::string(Jov::PF_Ad::kSpecialBundleRewardName)}}};
                  if (placement.placementName == "pro_pack_android")
                      placement.rewards = {{"rwd_pack", "reward_cash_pack", 1, {{"CM", 100}}, {"cash_25k"}}};
              }
              seed.Reindex();
          }) {}

    // Looks in the client's cache, not on the service, so a hit means the granted truck was also
    // mapped into the inventory. Returns null while the truck is not owned.
    M::Shared<M::InventoryTruck> OwnedSpecialTruck() const {
        for (const auto& truck : manager->pfInventory.truckList)
            if (truck && truck->ItemId == Jov::PF_Ad::kSpecialBundleTruckItemId) return truck;
        return nullptr;
    }
};

TEST_F(TruckRewardTest, AGrantedTruckIsSelectedSetUpAndAnnouncedAndOnceOwnedIsNotClaimedAgain) {
    ASSERT_FALSE(OwnedSpecialTruck());
    const int setUps = Ran("OnTruckPurchasedFunction"), mails = Ran("ProfileNewsGetFunction");
    const Calls granted = Rewarded("watch_earn_0_android");
    const auto truck = OwnedSpecialTruck();
    ASSERT_TRUE(truck);
    EXPECT_EQ(manager->pfProfile.profileGeneral->SelectedTruckInstanceId, truck->ItemInstanceId);
    EXPECT_EQ(Ran("OnTruckPurchasedFunction"), setUps + 1);
    EXPECT_EQ(Ran("ProfileNewsGetFunction"), mails + 1) << "the purchase mail";
    // Announced by the reward itself before its inventory event, and once more by the set-up's answer.
    const auto firstShowroom = std::find(granted.begin(), granted.end(), "showroom");
    // A missing "showroom" gives end(), which is never less than the other position, so the check
    // fails. A missing "rewardAdInventory" would let it pass, and the count of one below covers
    // that.
    EXPECT_LT(firstShowroom, std::find(granted.begin(), granted.end(), "rewardAdInventory"));
    EXPECT_EQ(Count(granted, "showroom"), 2);
    EXPECT_EQ(Count(granted, "rewardAdInventory"), 1);
    EXPECT_EQ(Count(granted, "rewardAd(watch_earn_0_android)"), 1);

    // Fresh baselines after the first reward, so the claim and the placement read it made are not
    // counted against the second.
    const int claims = SdkCalls("RewardAdActivity"), reads = SdkCalls("GetAdPlacements");
    // The second ad skips the claim but still ends normally: the reward event goes out and the
    // placements are read again, without another showroom announcement.
    const Calls owned = Rewarded("watch_earn_0_android");
    EXPECT_EQ(SdkCalls("RewardAdActivity"), claims) << "the owned truck's bundle is not claimed";
    EXPECT_EQ(Count(owned, "rewardAd(watch_earn_0_android)"), 1);
    EXPECT_EQ(SdkCalls("GetAdPlacements"), reads + 1) << "the placement is still refreshed";
    EXPECT_EQ(Count(owned, "showroom"), 0);
}

TEST_F(TruckRewardTest, AGrantedCashPackAddsItsFirstCurrencyOnceBesidesTheRewardsOwnCurrency) {
    const int cash = Cash();
    const Calls granted = Rewarded("pro_pack_android");
    // 100 from the reward itself plus 25000 from the pack, 25100 in all; adding the pack twice
    // would give 50100.
    EXPECT_EQ(Cash(), cash + 100 + 25000);
    EXPECT_EQ(Count(granted, "rewardAd(pro_pack_android)"), 1);
    EXPECT_EQ(Count(granted, "showroom"), 0);
}

TEST_F(TruckRewardTest, AGrantedItemTheCatalogueLacksGetsNoTruckSetUp) {
    // Without a catalogue entry the granted item cannot be recognised as a truck, so neither the
    // set-up function nor the showroom event may follow, while the inventory event still does.
    manager->pfEconomy.currentCatalog.clear();
    const int setUps = Ran("OnTruckPurchasedFunction");
    const Calls granted = Rewarded("watch_earn_0_android");
    EXPECT_EQ(Ran("OnTruckPurchasedFunction"), setUps);
    EXPECT_EQ(Count(granted, "showroom"), 0);
    EXPECT_EQ(Count(granted, "rewardAdInventory"), 1);
    EXPECT_EQ(Count(granted, "rewardAd(watch_earn_0_android)"), 1) << "the reward still ends as every reward does";
}

}  // namespace
