/*
 * Exercises two developer tools: one that logs sample records as JSON, and one that calls the
 * client's functions by hand. The samples are read back from the log and either fed to the client
 * as title data or compared as text. The second tool runs on a signed-in client and is judged by
 * its log lines, its return values and the calls the service received. Expected figures follow
 * from the sample rules, so a change to the samples has to be carried over here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Serializer.h"
#include "backend/PF_Test.h"
#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "engine/GameObject.h"
#include "models/content/ContentVIP.h"
#include "models/content/ContentViolationData.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/content/VIPRuleData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/economy/JovCurrency.h"
#include "models/profile/MissionData.h"
#include "models/world/CityType.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/backend/service/Database.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::service::Json;
using platform::backend::PlayFabSdk;

// What an entry of the authoring tool logged after its label: the record's JSON.
std::string Written(const engine::LogCapture& log, const std::string& label) {
    // The label must stand at the very start of the message. Later matches overwrite earlier ones,
    // so running a sample twice gives the newest record, and an empty string means that nothing
    // was logged under the label.
    std::string found;
    for (const auto& line : log.Lines())
        if (line.message.rfind(label, 0) == 0) found = line.message.substr(label.size());
    return found;
}

// The tool's samples taken into the title data of a fresh service, as the developers would, and read at the
// client's start.
class AuthoredContentTest : public backend_testing::PlayerClientFixture {
protected:
    AuthoredContentTest()
        : PlayerClientFixture([this](backend_testing::SeedContent& seed) {
              auto* tool = NewObject("PF_Serializer")->Add<Jov::PF::PF_Serializer>();
              tool->TruckUpgradeRuleTest();
              tool->ExperienceRuleTest();
              tool->ContentViolationDataTest();
              // The keys are title data names and the labels are the tool's log prefixes, and the
              // two differ: ExperienceRule is logged as ExperienceRuleTest.
              const std::map<std::string, std::string> authored{
                  {"TruckUpgradeRule", Written(log(), "TruckUpgradeRule: ")},
                  {"ExperienceRule", Written(log(), "ExperienceRuleTest: ")},
                  {"ViolationData", Written(log(), "ContentViolationDataTest: ")}};
              // Only entries the seed already has are replaced. A key missing from the seed is
              // passed over and not added.
              for (auto& [key, text] : seed.titleData)
                  if (auto it = authored.find(key); it != authored.end()) text = it->second;
          }) {}
};

// Amounts come back in list order without their currency code, so the comparisons cover order and
// size only.
std::vector<std::uint32_t> Prices(const M::List<M::Shared<M::UpgradePrice>>& list) {
    std::vector<std::uint32_t> prices;
    for (const auto& price : *list) prices.push_back(price->jovCurrency->Amount);
    return prices;
}

std::vector<std::uint32_t> Fines(const M::Shared<M::Violation>& violation) {
    std::vector<std::uint32_t> fines;
    for (const auto& penalty : *violation->violationPenaltyList) fines.push_back(penalty->penaltyCurrency->Amount);
    return fines;
}

TEST_F(AuthoredContentTest, TheSamplesServedAsTitleDataGiveTheirPricesRulesAndFines) {
    manager->pfContent.GetTitleData();
    Settle();
    ASSERT_TRUE(manager->pfContent.titleDataReady);
    const auto& upgrades = *manager->pfContent.truckUpgradeRule;
    // Each upgrade costs three times the one before: 5000, 15000, 45000, 135000, 405000. Tires
    // start at 2000 and suspension at 4000 with the same factor.
    EXPECT_EQ(Prices(upgrades.UpgradeEngineList), (std::vector<std::uint32_t>{5000, 15000, 45000, 135000, 405000}));
    EXPECT_EQ(Prices(upgrades.UpgradeTireList), (std::vector<std::uint32_t>{2000, 6000, 18000, 54000, 162000}));
    EXPECT_EQ(Prices(upgrades.UpgradeSuspensionList), (std::vector<std::uint32_t>{4000, 12000, 36000, 108000, 324000}));
    EXPECT_EQ(upgrades.MaxUpgradeGearbox, 5);
    EXPECT_FLOAT_EQ(upgrades.EngineUpgradeMultiple, 1.03f);

    const auto& experience = *manager->pfContent.experienceRule;
    EXPECT_EQ(experience.skillPointRuleList->size(), 35u);
    std::vector<std::vector<int>> levels;
    // Each triple is experience, MinValue, MaxValue. Neighbouring ranges share a number because
    // the lower end is exclusive and the upper inclusive: level 20 costs 500 by the first rule,
    // level 21 costs 250 by the second.
    for (const auto& rule : *experience.levelRuleList) levels.push_back({rule->Experince, rule->MinValue, rule->MaxValue});
    EXPECT_EQ(levels, (std::vector<std::vector<int>>{{500, 0, 20}, {250, 20, 50}, {500, 50, 60}, {250, 60, 80}, {500, 80, 100}}));

    const auto& fines = *manager->pfContent.contentViolationData;
    EXPECT_EQ(fines.redLightViolation->ViolationType, M::ViolationType::RedLight);
    // The steps between fines grow by 100 each time, here 100, 200, 300 and 400 on top of 450. The
    // other two lists grow the same way from 1000 and 250.
    EXPECT_EQ(Fines(fines.redLightViolation), (std::vector<std::uint32_t>{450, 550, 750, 1050, 1450}));
    EXPECT_EQ(Fines(fines.accidentViolation), (std::vector<std::uint32_t>{1000, 1100, 1300, 1600, 2000}));
    EXPECT_EQ(Fines(fines.highSpeedViolation), (std::vector<std::uint32_t>{250, 350, 550, 850, 1250}));
}

// The service's seed check wants a rule for every VIP level up to the maximum, and the sample leaves levels
// 6, 9 and 10 out, so the VIP sample is read by the client's own title mapping.
TEST_F(AuthoredContentTest, TheVipSampleReadsAsItsSevenLevels) {
    auto* tool = NewObject("PF_Serializer")->Add<Jov::PF::PF_Serializer>();
    tool->ContentVIPTest();
    const std::map<std::string, std::string> table{{"VipData", Written(log(), "ContentVIPTest: ")}};
    // A table holding nothing but VipData is enough for the mapping to succeed.
    ASSERT_TRUE(manager->pfContent.MapTitleData(&table));
    const auto& vip = *manager->pfContent.contentVip;
    EXPECT_EQ(vip.MaxLevel, 10);
    std::vector<std::vector<std::uint32_t>> rules;
    // Each triple is the level, the price of a fill and the first prize, so every sample rule
    // needs at least one prize.
    for (const auto& rule : *vip.vipRuleDataList)
        rules.push_back({static_cast<std::uint32_t>(rule->Level), rule->fillCurrency->Amount, (*rule->prizeCurrencyList)[0]->Amount});
    EXPECT_EQ(rules, (std::vector<std::vector<std::uint32_t>>{{1, 100, 50000}, {2, 150, 50000}, {3, 250, 50000}, {4, 550, 50000},
                                                              {5, 750, 50000}, {7, 1250, 50000}, {8, 1500, 50000}}));
}

class SerializerTest : public testing_support::EngineTest {};

TEST_F(SerializerTest, TheBundleSampleDiffersBetweenRunsOnlyInItsDate) {
    auto* tool = NewObject("PF_Serializer")->Add<Jov::PF::PF_Serializer>();
    using namespace std::chrono;
    // The tool's clock is replaced by a fixed time, which makes the whole record predictable:
    // eight hours after midnight appears as Hour 8.0 on day 1.
    tool->utcNow = [] { return sys_days{year{2024} / 3 / 1} + hours{8}; };
    tool->EconomyBundleDataTest();
    const std::string first = Written(log(), "EconomyBundleDataTest: ");
    tool->utcNow = [] { return sys_days{year{2024} / 3 / 2} + hours{14}; };
    tool->EconomyBundleDataTest();
    const std::string second = Written(log(), "EconomyBundleDataTest: ");
    // Comparing the raw text also fixes the field order and the number format, which a comparison
    // of parsed JSON would let pass.
    EXPECT_EQ(first,
              R"({"DefaultProduct":"","ConsumableType":"ConsumeAndAvailability","LastConsumeDate":{"Hour":8.0,"Day":1,"Month":3,"Year":2024},"AvailabilityMinute":60,"FirstFreeItemId":""})");
    auto firstJson = Json::parse(first), secondJson = Json::parse(second);
    // The dates must differ first, which proves that the clock is really used; only then are they
    // removed and the rest compared.
    EXPECT_NE(firstJson["LastConsumeDate"], secondJson["LastConsumeDate"]);
    firstJson.erase("LastConsumeDate");
    secondJson.erase("LastConsumeDate");
    EXPECT_EQ(firstJson, secondJson);
}

TEST_F(SerializerTest, MissionSamplesAreNamedByTheirLowerCaseCities) {
    auto* tool = NewObject("PF_Serializer")->Add<Jov::PF::PF_Serializer>();
    tool->ContentDriverMissionTest();
    EXPECT_TRUE(log().Contains("cdm: driver_mission_amsterdam_rotterdam_000"));
    // The quick mission takes its number as text, so 002 keeps its zeros, while the career mission
    // takes an integer and ends in a plain 7.
    const auto quick = Jov::PF::PF_Serializer::ContentQuickMissionData("truck_a", "trailer_b", M::CityType::Paris, M::CityType::Lyon, "002");
    EXPECT_EQ(quick.MissionId, "quick_mission_paris_lyon_002");
    EXPECT_EQ(quick.TruckItemId, "truck_a");
    const auto career = Jov::PF::PF_Serializer::ContentCareerMissionData("t", M::CityType::Rome, M::CityType::Bern, 1, 2, 3, 7);
    EXPECT_EQ(career.MissionId, "career_mission_rome_bern_7");
    EXPECT_EQ(career.WeatherCondition, M::WeatherCondition::Cloudy);
    EXPECT_EQ(Jov::PF::PF_Serializer::GetCityTypeList().size(), 27u);
    EXPECT_EQ(Jov::PF::PF_Serializer::GetVillageTypeList().back(), M::VillageType::Abbeville);
}

// The backend test tool on the signed-in player's client with the seed's title content and ad placements.
class BackendTestToolTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        // The level tests need the rules and the watch-to-earn test needs the placements, so both
        // are requested and settled before the tool is created.
        manager->pfContent.GetTitleData();
        manager->pfAd.GetAllAdPlacements();
        Settle();
        tool = NewObject("PF_Test")->Add<Jov::PF_Test>();
        tool->playFabManager = manager;
    }

    // Each row is experience, MinValue, MaxValue. The client's rule object is replaced as a whole,
    // without asking the service, and stays in use until the next call.
    void UseLevelRules(const std::vector<std::vector<int>>& rules) {
        auto experience = std::make_shared<M::ExperienceRule>();
        for (const auto& r : rules) {
            auto rule = std::make_shared<M::LevelRule>();
            rule->Experince = r[0];
            rule->MinValue = r[1];
            rule->MaxValue = r[2];
            experience->levelRuleList->push_back(rule);
        }
        manager->pfContent.experienceRule = experience;
    }

    Jov::PF_Test* tool = nullptr;
};

TEST_F(BackendTestToolTest, TheLevelTestSpendsARunningSumAndKeepsWhatIsLeft) {
    // The seed's rules are the samples: the first has MinValue 0, so no rule covers level 0.
    tool->ExpLevelTest();
    // With no rule for level 0 nothing is spent: the level stays at -1 and all 1500 points remain
    // as progress.
    EXPECT_TRUE(log().Contains("level : -1 nextlevel : 0 progress 1500"));
    EXPECT_EQ(tool->level, -1);

    // The lower end is exclusive, so -1 is needed to cover level 0. The cost is a running sum of
    // 100, 200, 300, 400 and 500, which uses up the 1500 points exactly and ends at level 4.
    UseLevelRules({{100, -1, 5}});
    tool->ExpLevelTest();
    for (const char* line : {"cal 0 levelexp 100", "cal 1 levelexp 200", "cal 2 levelexp 300", "cal 3 levelexp 400", "cal 4 levelexp 500"})
        EXPECT_TRUE(log().Contains(line)) << line;
    EXPECT_TRUE(log().Contains("level : 4 nextlevel : 5 progress 0"));
    EXPECT_EQ(tool->texp, 0);
}

TEST_F(BackendTestToolTest, ExperienceUpToALevelStopsAtTheTopOfTheRules) {
    struct Case {
        int level, experience;
    };
    // Levels 1-20 cost 500 each, 21-50 250, 51-60 500, 61-80 250, 81-100 500: 37500 in all.
    for (const Case& c : {Case{0, 500}, Case{3, 1500}, Case{21, 10250}, Case{100, 37500}, Case{1000, 37500}})
        EXPECT_EQ(tool->GetCurrentLevelMaxExperience(c.level), c.experience) << c.level;
    // A level no rule covers is summed up to the next covered one; wide ranges are summed without a long walk.
    UseLevelRules({{10, 0, 2}, {20, 5, 6}});
    // Levels 1 and 2 cost 10 each, 3 to 5 have no rule, and level 6 is the next covered one at 20,
    // which makes 40.
    EXPECT_EQ(tool->GetCurrentLevelMaxExperience(3), 40);
    UseLevelRules({{1, 0, 2000000000}, {2000000000, 0, 2000000000}});
    // Both rules cover the level and the first one wins: a thousand million levels at 1 each.
    EXPECT_EQ(tool->GetCurrentLevelMaxExperience(1000000000), 1000000000);
    UseLevelRules({{2000000000, 0, 2000000000}});
    EXPECT_EQ(tool->GetCurrentLevelMaxExperience(2147483647), 2147483647) << "held at the largest int";
    UseLevelRules({});
    EXPECT_EQ(tool->GetCurrentLevelMaxExperience(5), 0) << "no rules";
}

TEST_F(BackendTestToolTest, TheWatchToEarnEntryRewardsOnlyAPlacementOfItsIndex) {
    tool->watchToEarnAdDataTestIndex = 7;
    // No placement has index 7, so the entry must end without a single answer.
    EXPECT_EQ(Answered([&] { tool->OnRewardedVideoAdWatchToEarnRewarded(); }), Calls{});
    tool->watchToEarnAdDataTestIndex = 0;
    const int cash = Cash();
    const Calls heardNow = Answered([&] { tool->OnRewardedVideoAdWatchToEarnRewarded(); });
    EXPECT_NE(std::find(heardNow.begin(), heardNow.end(), "rewardAd(watch_earn_0_android)"), heardNow.end());
    EXPECT_EQ(Cash(), cash + 5000);
}

TEST_F(BackendTestToolTest, TheFriendAndPurchaseEntriesReachTheService) {
    // The id is kept before signing in as the friend. The second sign-in returns to the first
    // player, so the tool acts for that player.
    const std::string me = playerId;
    const std::string other = SignIn("friend-device");
    SignIn("client-player");
    tool->playFabId = other;
    tool->AddFriendWithPlayFabIdTest();
    Settle();
    tool->SearchFriendsWithPlayFabIdTest();
    Settle();
    // The friendship is read from the service's table before it is removed, and in one direction
    // only, from this player to the other.
    auto friends = service().db().Prepare("SELECT COUNT(*) FROM friends WHERE player_id = ? AND friend_id = ?");
    friends.BindAll(me, other);
    ASSERT_TRUE(friends.Step());
    EXPECT_EQ(friends.Int(0), 1);
    tool->RemoveFriendWithPlayFabIdTest();
    Settle();
    EXPECT_EQ(service().CallCount("AddFriend"), 1);
    EXPECT_EQ(service().CallCount("GetAccountInfo"), 1);
    EXPECT_EQ(service().CallCount("RemoveFriend"), 1);

    const std::size_t from = heard->calls.size();
    tool->PayForPurchaseTest();
    // The payment and the confirmation leave before the start of the purchase has been answered,
    // so neither can carry anything from that answer.
    EXPECT_EQ(PlayFabSdk::Current().PendingCount(), 3) << "sent one after the other without waiting";
    Settle();
    EXPECT_EQ(service().CallCount("StartPurchase"), 1);
    EXPECT_EQ(service().CallCount("PayForPurchase"), 1);
    EXPECT_EQ(service().CallCount("ConfirmPurchase"), 1);
    EXPECT_EQ(heard->Since(from), Calls{}) << "every answer is ignored";
}

}  // namespace
