// The backend seed: the shipped content loads, and every kind of fault in a seed is reported by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/backend/service/seed/EventLevels.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::backend::service;

// Puts each error on its own indented line, starting with a line break so the list reads well
// after a test failure message. No errors give an empty string.
std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors) text += "\n  " + error;
    return text;
}

// True when at least one error contains the given text. Callers can therefore check for a fault
// without fixing its position in the list or the rest of its wording.
bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

using TempFolder = testing_support::ScratchFolder;
using testing_support::ReadText;
using testing_support::WriteText;

// ------------------------------------------------------------------ the shipped seed

TEST(SeedTest, ShippedSeedLoadsWithoutErrors) {
    const SeedLoadResult result = LoadSeed(DefaultSeedFolder());
    // Stops the test here when loading failed, since the next line dereferences the seed; the
    // collected errors then explain the failure.
    ASSERT_TRUE(result.seed) << Joined(result.errors);
    const SeedContent& seed = *result.seed;

    EXPECT_EQ(seed.stores.size(), 25u);
    ASSERT_TRUE(seed.FindStore("store_body_kit"));
    ASSERT_TRUE(seed.FindItem("truck_hyundai_trago_003"));
    EXPECT_EQ(seed.FindItem("truck_hyundai_trago_003")->itemClass, "Truck");
    EXPECT_TRUE(std::is_sorted(seed.titleData.begin(), seed.titleData.end()));
    // Title data is served exactly as the file holds it.
    ASSERT_TRUE(seed.FindTitleData("VipData"));
    EXPECT_EQ(*seed.FindTitleData("VipData"), ReadText(DefaultSeedFolder() / "title_data" / "VipData.json"));
    // The configured starter truck must be the first entry of store_truck, so reordering that
    // store means changing the config as well.
    EXPECT_EQ(seed.config.starterTruckItemId, seed.FindStore("store_truck")->items.front().itemId);
    EXPECT_TRUE(seed.config.hubEnabled);
    EXPECT_TRUE(seed.IsUniqueClass("House"));
    EXPECT_FALSE(seed.IsUniqueClass("Paint"));
    ASSERT_TRUE(seed.FindPlacement("plc_pro_pack"));
    EXPECT_EQ(seed.FindPlacement("plc_pro_pack")->dailyCap, 5);
    // Price tables keep the order of the file.
    const CatalogueItem* proPack = seed.FindItem("zanvo_pro_pack");
    ASSERT_TRUE(proPack && proPack->bundle);
    EXPECT_EQ(proPack->bundle->currencies, (std::vector<CurrencyAmount>{{"CM", 50000}, {"DM", 100}}));
}

// The street-event rows are generated, never edited by hand.
TEST(SeedTest, ShippedEventLevelsAreTheGeneratedOnes) {
    // Compares the texts byte for byte, so a difference in spacing or key order fails as well as a
    // changed value. After a change to the generator the shipped file has to be written again.
    EXPECT_EQ(ReadText(DefaultSeedFolder() / "title_data" / "EventLevelData.json"), EventLevelDataText());

    const Json rows = Json::parse(EventLevelDataText())["eventLevelDBList"];
    ASSERT_EQ(rows.size(), 280u);
    std::set<std::string> names;
    std::map<std::string, std::int64_t> cash;
    for (const Json& row : rows) {
        names.insert(row["Name"].get<std::string>());
        // Keyed by name, so two rows with the same name would collapse into one entry here and in
        // the set.
        cash[row["Name"].get<std::string>()] = row["CashValue"].get<std::int64_t>();
    }
    // As many distinct names as rows means that no name occurs twice.
    EXPECT_EQ(names.size(), 280u);
    // Indexing the map with a missing name yields 0, so an absent row shows up as a wrong amount
    // rather than a crash.
    EXPECT_EQ(cash["SprintRaceNo0_0"], 2000);
    EXPECT_EQ(cash["SprintRaceNo9_4"], 10000);
    EXPECT_EQ(cash["DriftXNo4_1"], 3000);
    EXPECT_EQ(cash["SpeedCameraNo3_2"], 1500);
    EXPECT_EQ(cash["ParkourNo5_4"], 12500);
    // These two names lie just past the end of their ranges: the last Parkour group is 5, and the
    // last level within a SprintRace group is 4.
    EXPECT_FALSE(names.count("ParkourNo6_0"));
    EXPECT_FALSE(names.count("SprintRaceNo0_5"));
}

TEST(SeedTest, WritingEventLevelsReplacesTheFileWhole) {
    TempFolder folder;
    // Old content that shares nothing with the generated text, so anything left over from it would
    // break the comparison below.
    WriteText(folder.path() / "EventLevelData.json", "{\"old\": true}");
    // The return value is an optional error text; nullopt means the file was written.
    EXPECT_EQ(WriteEventLevelData(folder.path()), std::nullopt);
    EXPECT_EQ(ReadText(folder.path() / "EventLevelData.json"), EventLevelDataText());
    // No temporary file may stay beside the result: a stray file that is not named .json is itself
    // an error when it sits in a seed's title_data folder.
    EXPECT_FALSE(fs::exists(folder.path() / "EventLevelData.json.tmp"));

    // The target folder has to exist already; the writer reports its absence instead of creating
    // it.
    const auto error = WriteEventLevelData(folder.path() / "absent");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("not a folder"), std::string::npos);
}

// ------------------------------------------------------------------ faults in content built in code

// The smallest seed that passes every check: two trucks with their factory parts, a currency prize, a wheel with
// its drop table, ad placement and spin ticket, VIP levels, a campaign and the street-event rows.
SeedContent MinimalSeed() {
    SeedContent seed;
    // Also the first truck in store_truck below.
    seed.config.starterTruckItemId = "truck_a";
    const Json truckData{{"PaintId", "paint_a"}, {"FrontLineId", "rim_a"}, {"RegionTypeList", {"Europe"}}};
    // Shared by the paint, rim and horn, and names both trucks. The inner braces become a JSON
    // array because their elements are plain strings, not key and value pairs.
    const Json partData{{"truckList", {"truck_a", "truck_b"}}};
    // The entries refer to one another: lucky_main names table_main, whose entries are
    // truck_b_bundle and cash_1k, and truck_b_bundle contains truck_b. Renaming an id here means
    // following it through the stores, the drop table, the placements and the title data.
    seed.catalogue = {
        {"truck_a", "Truck", "Truck A", "", truckData, std::nullopt},
        {"truck_b", "Truck", "Truck B", "", truckData, std::nullopt},
        {"paint_a", "Paint", "Paint A", "", partData, std::nullopt},
        {"rim_a", "RimFrontLine", "Rim A", "", partData, std::nullopt},
        {"horn_a", "Horn", "Horn A", "", partData, std::nullopt},
        {"character_male_000", "Character", "Mike", "", Json::object(), std::nullopt},
        {"character_female_000", "Character", "Anna", "", Json::object(), std::nullopt},
        {"cash_1k", "Cash", "1K Cash", "", nullptr, CatalogueBundle{{}, {{"CM", 1000}}, {}}},
        {"truck_b_bundle", "Bundle", "Truck B", "", nullptr, CatalogueBundle{{"truck_b"}, {}, {}}},
        {"lucky_main", "LuckyWheel", "Lucky Wheel", "", nullptr, CatalogueBundle{{}, {}, {"table_main"}}},
        {"spin_5", "LuckyWheelSpin", "5 Spins", "", Json{{"UsageCount", 5}}, std::nullopt},
    };
    // Fault cases change the first item of store_paint and store_truck by index, so the order
    // inside those stores matters. Each store sells one class of item.
    seed.stores = {
        {"store_truck", {{"truck_a", {{"CM", 100}}}, {"truck_b", {{"RM", 999}}}}},
        {"store_paint", {{"paint_a", {{"CM", 10}, {"DM", 1}}}}},
        {"store_rim_front_line", {{"rim_a", {{"CM", 10}}}}},
        {"store_lucky", {{"lucky_main", {}}}},
        {"store_lucky_spin", {{"spin_5", {{"RM", 99}}}}},
    };
    // The two entry ids must match the wheel's RewardItemList and the reward names of plc_lucky,
    // because validation compares the three. The big reward names the truck itself, while the
    // entry that yields it is the bundle. The entry at index 1, cash_1k, is the one the
    // zero-weight case edits.
    seed.dropTables = {{"table_main", "truck_b", {{"truck_b_bundle", 1}, {"cash_1k", 9}}}};
    // config.adAppId keeps its default in this seed, which validation accepts beside this id; a
    // different id set there is an error.
    seed.adAppId = "MAVO3-Android";
    // The wheel's placement must stay at index 1, with cash_1k as its second reward, since fault
    // cases reach both by position.
    seed.placements = {
        {"plc_we_0", "watch_earn_0_android", {{"rwd_we_0", "reward_cash_5000", 1, {{"CM", 5000}}, {}}}, std::nullopt},
        {"plc_lucky",
         "lucky_wheel_android",
         {{"rwd_lucky_0", "truck_b_bundle", 1, {}, {"truck_b_bundle"}}, {"rwd_lucky_1", "cash_1k", 9, {}, {"cash_1k"}}},
         std::nullopt},
    };
    // Builds the rule for one VIP level. VipData below has rules for levels 1 and 2 and a MaxLevel
    // of 2, so raising MaxLevel to 3 leaves exactly one level without a rule.
    const auto vipRule = [](int level) {
        return Json{{"Level", level},
                    {"fillCurrency", {{"CurrencyCode", "DM"}, {"Amount", 100}}},
                    {"prizeCurrencyList", Json::array()},
                    {"prizeList", Json::array({{{"VIPPrizeType", "Character"}, {"ItemId", "character_male_000"}}})}};
    };
    // Builds one campaign day. Day 1 below gives currency only, so clearing its currency list
    // leaves it with no prize at all; day 2 also carries the truck prize that another case
    // replaces.
    const auto day = [](int count, Json currencies, Json prizes) {
        return Json{{"DayCount", count}, {"prizeCurrencyList", currencies}, {"prizeList", prizes}};
    };
    // Values are stored as JSON text, not as parsed objects, hence the dump() calls. Tests that
    // change them go through EditTitle.
    seed.titleData = {
        {"DailyLogin",
         Json{{"activeDailyLoginId", "campaign"},
              {"dailyLoginList",
               Json::array({{{"dailyLoginId", "campaign"},
                             {"dailyLoginDataList",
                              Json::array({day(1, Json::array({{{"CurrencyCode", "CM"}, {"Amount", 500}}}), Json::array()),
                                           day(2, Json::array({{{"CurrencyCode", "CM"}, {"Amount", 500}}}),
                                               Json::array({{{"DailyLoginPrizeType", "Truck"}, {"ItemId", "truck_b"}}}))})}}})}}
             .dump()},
        {"EventLevelData", EventLevelDataText()},
        {"LuckyWheelReward",
         Json{{"LuckyWheelRewardList",
               Json::array({{{"PlacementName", "lucky_wheel_android"},
                             {"RewardItemList", {"truck_b_bundle", "cash_1k"}},
                             {"BigRewardItemId", "truck_b"}}})}}
             .dump()},
        {"VipData", Json{{"MaxLevel", 2}, {"vipRuleDataList", Json::array({vipRule(1), vipRule(2)})}}.dump()},
    };
    return seed;
}

// Gives a reference into the seed, so a change through it alters the seed itself. The id must
// exist, because the search result is dereferenced without a check.
Store& StoreOf(SeedContent& seed, const std::string& id) {
    return *std::find_if(seed.stores.begin(), seed.stores.end(), [&](const Store& s) { return s.storeId == id; });
}

// As StoreOf, for the catalogue: the id must exist, and with duplicates the first entry is
// returned.
CatalogueItem& ItemOf(SeedContent& seed, const std::string& id) {
    return *std::find_if(seed.catalogue.begin(), seed.catalogue.end(), [&](const CatalogueItem& i) { return i.itemId == id; });
}

// Edits the JSON text of one title-data key.
void EditTitle(SeedContent& seed, const std::string& key, const std::function<void(Json&)>& edit) {
    // A key that is not in the seed leaves everything unchanged and the edit is not called, so a
    // mistyped key shows up as a fault case that reports no error.
    for (auto& [k, text] : seed.titleData)
        if (k == key) {
            Json json = Json::parse(text);
            edit(json);
            text = json.dump();
        }
}

// A bundle holding a single item, which may be another box. Chains and cycles of chosen length are
// built from these, and since no store has to sell them they bring no further errors.
CatalogueItem Box(const std::string& id, const std::string& content) {
    return {id, "Bundle", id, "", nullptr, CatalogueBundle{{content}, {}, {}}};
}

// The baseline for the fault cases: because the untouched seed has no errors, the single error
// each case expects must come from its own change.
TEST(SeedTest, MinimalSeedPasses) { EXPECT_EQ(ValidateSeed(MinimalSeed()), std::vector<std::string>{}); }

// One way to spoil the minimal seed. The name becomes part of the test's name, so it must be
// unique in the list and made of letters, digits or underscores.
struct Fault {
    const char* name;
    std::function<void(SeedContent&)> apply;
    const char* error;  // the one error expected, or a part of it
};

class SeedFaultTest : public testing::TestWithParam<Fault> {};

// Each case starts from a fresh minimal seed. Exactly one error is required, so validation may
// neither miss the change nor report follow-up errors for it, and a new case must break a single
// rule.
TEST_P(SeedFaultTest, IsReportedOnceByName) {
    SeedContent seed = MinimalSeed();
    GetParam().apply(seed);
    const std::vector<std::string> errors = ValidateSeed(seed);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_NE(errors.front().find(GetParam().error), std::string::npos) << errors.front();
}

// Where one change would break two rules, the case makes a second change to keep the other rule
// satisfied. The expected texts are parts of messages, so rewording a message in the validator
// means updating them here.
INSTANTIATE_TEST_SUITE_P(
    Faults, SeedFaultTest,
    testing::Values(
        Fault{"StoreItemNotInCatalogue",
              [](SeedContent& s) { StoreOf(s, "store_paint").items.push_back({"paint_x", {{"CM", 5}}}); },
              "stores.json: store_paint: paint_x: not in the catalogue"},
        Fault{"StoreSellsAnotherClass",
              [](SeedContent& s) { StoreOf(s, "store_paint").items.push_back({"rim_a", {{"CM", 5}}}); },
              "store_paint: rim_a: is a RimFrontLine; store_paint sells Paint"},
        Fault{"BundleOfUnknownItem", [](SeedContent& s) { ItemOf(s, "truck_b_bundle").bundle->itemIds.push_back("ghost"); },
              "truck_b_bundle: bundles \"ghost\", which is not in the catalogue"},
        Fault{"BundleOfUnknownDropTable",
              [](SeedContent& s) { ItemOf(s, "lucky_main").bundle->dropTableIds.push_back("table_x"); },
              "lucky_main: names drop table \"table_x\", which does not exist"},
        Fault{"DropEntryNotInCatalogue", [](SeedContent& s) { s.dropTables.push_back({"table_other", "", {{"ghost", 1}}}); },
              "drop_tables.json: table_other: entry \"ghost\" is not in the catalogue"},
        Fault{"BundleCycle",
              [](SeedContent& s) {
                  // box_b is added first, yet the expected message starts at box_a, so the
                  // reported starting point does not simply follow catalogue order. Two boxes take
                  // part in the cycle, but it counts as one error.
                  s.catalogue.push_back(Box("box_b", "box_a"));
                  s.catalogue.push_back(Box("box_a", "box_b"));
              },
              "bundle cycle box_a -> box_b -> box_a"},
        Fault{"BundleCycleThroughDropTable",
              [](SeedContent& s) {
                  // lucky_main already names table_main, so making it an entry of that table
                  // closes a loop. The message lists only the bundles on the way and leaves out
                  // the table.
                  s.dropTables[0].entries.push_back({"lucky_main", 1});
                  // The wheel needs a slice for the new entry too; without it the entry would be
                  // reported a second time as being on no slice.
                  EditTitle(s, "LuckyWheelReward",
                            [](Json& j) { j["LuckyWheelRewardList"][0]["RewardItemList"].push_back("lucky_main"); });
              },
              "bundle cycle lucky_main -> lucky_main"},
        Fault{"NestingDeeperThanThree",
              [](SeedContent& s) {
                  // box_1 holds box_2, then box_3, then box_4, then truck_a, which is four bundles
                  // deep. The chain from box_2 is only three deep and allowed, so box_1 alone is
                  // reported.
                  for (const auto& [id, content] : std::vector<std::pair<std::string, std::string>>{
                           {"box_1", "box_2"}, {"box_2", "box_3"}, {"box_3", "box_4"}, {"box_4", "truck_a"}})
                      s.catalogue.push_back(Box(id, content));
              },
              "box_1: bundles nest 4 levels deep"},
        Fault{"TruckWithoutPaintId", [](SeedContent& s) { ItemOf(s, "truck_a").customData.erase("PaintId"); },
              "truck_a: has no PaintId"},
        Fault{"TruckWithUnknownFrontLineId",
              [](SeedContent& s) { ItemOf(s, "truck_a").customData["FrontLineId"] = "rim_x"; },
              "truck_a: factory part (FrontLineId) \"rim_x\" is not in the catalogue"},
        Fault{"FactoryIdOfWrongClass", [](SeedContent& s) { ItemOf(s, "truck_b").customData["LedId"] = "horn_a"; },
              "truck_b: factory part (LedId) \"horn_a\" is a Horn, not a Led"},
        Fault{"UnknownStarterTruck", [](SeedContent& s) { s.config.starterTruckItemId = "truck_x"; },
              "config.json: starter truck \"truck_x\" is not in the catalogue"},
        Fault{"StarterCharacterNotACharacter", [](SeedContent& s) { s.config.starterCharacterItemIds = {"truck_a"}; },
              "starter character \"truck_a\" is a Truck, not a Character"},
        Fault{"WheelSliceNotInDropTable",
              [](SeedContent& s) {
                  // spin_5 is in the catalogue, so the only thing wrong with the slice is that the
                  // drop table has no such entry.
                  EditTitle(s, "LuckyWheelReward",
                            [](Json& j) { j["LuckyWheelRewardList"][0]["RewardItemList"].push_back("spin_5"); });
              },
              "slice \"spin_5\" is no entry of drop table table_main"},
        Fault{"DrawLandsOnNoSlice", [](SeedContent& s) { s.dropTables[0].entries.push_back({"spin_5", 1}); },
              "table_main: entry \"spin_5\" is on no slice of the lucky wheel"},
        Fault{"WheelAdRewardNameNoSlice", [](SeedContent& s) { s.placements[1].rewards[1].rewardName = "cash_2k"; },
              "plc_lucky: rwd_lucky_1: reward name \"cash_2k\" is no slice of the wheel"},
        Fault{"WheelWithoutPlacement", [](SeedContent& s) { s.placements[1].placementName = "lucky_wheel_ios"; },
              "no ad placement is named \"lucky_wheel_android\""},
        Fault{"RealMoneyOnUnregisteredClass",
              [](SeedContent& s) { StoreOf(s, "store_paint").items[0].prices = {{"RM", 199}}; },
              "store_paint: paint_a: priced in RM, but the platform store registers no Paint products"},
        Fault{"UnknownPriceCode", [](SeedContent& s) { StoreOf(s, "store_paint").items[0].prices = {{"cm", 10}}; },
              "price code \"cm\" is not CM, DM, TC or RM"},
        Fault{"PriceBeyondTheClientsRange",
              [](SeedContent& s) { StoreOf(s, "store_truck").items[0].prices = {{"CM", 3000000000}}; },
              "price CM 3000000000 is outside 0 to 2147483647"},
        Fault{"CurrencyPrizeWithoutAmount", [](SeedContent& s) { ItemOf(s, "cash_1k").bundle->currencies.clear(); },
              "cash_1k: a Cash item must bundle the amount it gives"},
        Fault{"ZeroDropWeight", [](SeedContent& s) { s.dropTables[0].entries[1].weight = 0; },
              "entry \"cash_1k\" has weight 0; weights start at 1"},
        Fault{"DuplicateItemId", [](SeedContent& s) { s.catalogue.push_back(s.catalogue.front()); },
              "catalog_main.json: truck_a: listed twice"},
        Fault{"VipLevelWithoutRule", [](SeedContent& s) { EditTitle(s, "VipData", [](Json& j) { j["MaxLevel"] = 3; }); },
              "title_data/VipData.json: level 3 has no rule"},
        Fault{"CampaignDayWithoutPrizes",
              [](SeedContent& s) {
                  EditTitle(s, "DailyLogin", [](Json& j) {
                      j["dailyLoginList"][0]["dailyLoginDataList"][0]["prizeCurrencyList"] = Json::array();
                  });
              },
              "DailyLogin.json: campaign: day 1: has no prizes"},
        Fault{"TruckPrizeNotATruck",
              [](SeedContent& s) {
                  EditTitle(s, "DailyLogin", [](Json& j) {
                      // Index 1 is day 2. cash_1k exists in the catalogue, so the prize fails on
                      // its class and not as an unknown item.
                      j["dailyLoginList"][0]["dailyLoginDataList"][1]["prizeList"][0]["ItemId"] = "cash_1k";
                  });
              },
              "day 2: truck prize \"cash_1k\" is a Cash, not a Truck"},
        Fault{"ActiveCampaignMissing",
              [](SeedContent& s) { EditTitle(s, "DailyLogin", [](Json& j) { j["activeDailyLoginId"] = "other"; }); },
              "the active campaign \"other\" is not in dailyLoginList"},
        Fault{"EventLevelRowMissing",
              [](SeedContent& s) {
                  // The rows are numbered 0 to 279, so this drops the last one, ParkourNo5_4.
                  EditTitle(s, "EventLevelData", [](Json& j) { j["eventLevelDBList"].erase(279); });
              },
              "EventLevelData.json: no row \"ParkourNo5_4\""},
        Fault{"TitleDataNotJson", [](SeedContent& s) { s.titleData.push_back({"AdRule", "{\"WatchToEarnRuleData\":"}); },
              "title_data/AdRule.json: not valid JSON"},
        Fault{"AppIdsDisagree", [](SeedContent& s) { s.config.adAppId = "MAVO3-iOS"; },
              "adAppId \"MAVO3-iOS\" differs from the AppId \"MAVO3-Android\""}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The accepted side of the nesting limit: box_1, box_2 and box_3 make exactly three levels, one
// fewer than the refused chain above.
TEST(SeedTest, ThreeLevelsOfBundlesPass) {
    SeedContent seed = MinimalSeed();
    seed.catalogue.push_back(Box("box_1", "box_2"));
    seed.catalogue.push_back(Box("box_2", "box_3"));
    seed.catalogue.push_back(Box("box_3", "truck_a"));
    EXPECT_EQ(ValidateSeed(seed), std::vector<std::string>{});
}

TEST(SeedTest, EveryFaultIsListed) {
    SeedContent seed = MinimalSeed();
    seed.config.starterTruckItemId = "truck_x";
    StoreOf(seed, "store_paint").items.push_back({"paint_x", {{"CM", 5}}});
    // Rules exist for levels 1 and 2 only, so a MaxLevel of 4 gives two errors, for levels 3 and
    // 4. With the unknown starter truck and the unknown store item that makes the four expected
    // below.
    EditTitle(seed, "VipData", [](Json& j) { j["MaxLevel"] = 4; });
    const std::vector<std::string> errors = ValidateSeed(seed);
    EXPECT_EQ(errors.size(), 4u) << Joined(errors);
    EXPECT_TRUE(Mentions(errors, "truck_x"));
    EXPECT_TRUE(Mentions(errors, "paint_x"));
    EXPECT_TRUE(Mentions(errors, "level 3 has no rule"));
    EXPECT_TRUE(Mentions(errors, "level 4 has no rule"));
}

// The service looks items up in content that tests build in code and never index.
TEST(SeedTest, LookupsWorkWithAndWithoutTheIndex) {
    SeedContent seed = MinimalSeed();
    // Nothing has called Reindex() on this seed yet, so these lookups must work without an index.
    ASSERT_TRUE(seed.FindItem("spin_5"));
    EXPECT_EQ(seed.FindItem("spin_5")->itemClass, "LuckyWheelSpin");
    EXPECT_TRUE(seed.FindTitleData("VipData"));
    seed.Reindex();
    // Added after indexing, so the index does not know this item; the lookup below must still find
    // it.
    seed.catalogue.push_back({"late", "Paint", "", "", nullptr, std::nullopt});
    ASSERT_TRUE(seed.FindItem("late"));
    // Compares addresses: the lookup must return the entry inside the catalogue, not a copy. The
    // push_back above may have moved the entries, so addresses remembered from before it would not
    // do.
    EXPECT_EQ(seed.FindItem("truck_a"), &seed.catalogue.front());
    // An unknown id gives a null pointer, not an error.
    EXPECT_EQ(seed.FindItem("ghost"), nullptr);
    ASSERT_TRUE(seed.FindStore("store_paint"));
    EXPECT_EQ(seed.FindStore("store_paint")->Find("paint_a")->prices.front(), (CurrencyAmount{"CM", 10}));
    EXPECT_EQ(seed.FindDropTable("table_main")->bigRewardItemId, "truck_b");
    EXPECT_EQ(seed.FindPlacement("plc_lucky")->placementName, "lucky_wheel_android");
    EXPECT_EQ(seed.FindPlacement("plc_none"), nullptr);
}

// ------------------------------------------------------------------ faults in the files

class SeedFilesTest : public testing::Test {
public:
    // Each test gets its own copy of the shipped seed, so it can damage files without touching the
    // originals or affecting other tests. Expected ids and counts in these tests therefore follow
    // the shipped content.
    void SetUp() override { fs::copy(DefaultSeedFolder(), folder_.path(), fs::copy_options::recursive); }
    fs::path File(const std::string& name) const { return folder_.path() / name; }
    // Changes one file of the copy by parsing it, applying the edit and writing it back. The file
    // must hold valid JSON at that point; content that is meant to be broken is written with
    // WriteText instead.
    void Edit(const std::string& name, const std::function<void(Json&)>& edit) {
        Json json = Json::parse(ReadText(File(name)));
        edit(json);
        WriteText(File(name), json.dump(2));
    }
    // Reads the folder again on every call, so damage has to be done before calling it.
    SeedLoadResult Load() const { return LoadSeed(folder_.path()); }

private:
    TempFolder folder_;
};

// The counterpart of Fault for seeds on disk: apply damages the test's own folder through the
// public helpers of SeedFilesTest, and error is a part of one of the messages expected.
struct FileFault {
    const char* name;
    std::function<void(SeedFilesTest&)> apply;
    const char* error;
};

// Takes its parameter through WithParamInterface because SeedFilesTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class SeedFileFaultTest : public SeedFilesTest, public testing::WithParamInterface<FileFault> {};

// Unlike the in-memory cases, this accepts further errors beside the expected one, since damage to
// real content can break several rules. What must hold is that no seed is returned and the named
// file appears.
TEST_P(SeedFileFaultTest, RefusesTheSeedAndNamesTheFile) {
    GetParam().apply(*this);
    const SeedLoadResult result = Load();
    EXPECT_FALSE(result.seed);
    EXPECT_TRUE(Mentions(result.errors, GetParam().error)) << Joined(result.errors);
}

// Syntax faults and the duplicate key are written as raw text, because a parsed JSON object cannot
// hold the same key twice. The other content faults edit the parsed file, so that all else in it
// stays valid.
INSTANTIATE_TEST_SUITE_P(
    Files, SeedFileFaultTest,
    testing::Values(
        FileFault{"BrokenJson", [](SeedFilesTest& t) { WriteText(t.File("stores.json"), "{\"store_truck\": [}"); },
                  "stores.json: not valid JSON"},
        FileFault{"DuplicateKey",
                  [](SeedFilesTest& t) { WriteText(t.File("config.json"), "{\"titleId\": \"A\", \"titleId\": \"B\"}"); },
                  "config.json: key \"titleId\" appears twice in one object"},
        FileFault{"MissingFile", [](SeedFilesTest& t) { fs::remove(t.File("drop_tables.json")); }, "drop_tables.json: missing"},
        FileFault{"MistypedConfigKey",
                  [](SeedFilesTest& t) { t.Edit("config.json", [](Json& j) { j["hubEnabeld"] = true; }); },
                  "config.json: unknown key \"hubEnabeld\""},
        FileFault{"ConfigValueOfWrongKind",
                  [](SeedFilesTest& t) { t.Edit("config.json", [](Json& j) { j["maxNewsMessages"] = "200"; }); },
                  "config.json: maxNewsMessages must be a whole number"},
        FileFault{"MistypedCatalogueKey",
                  [](SeedFilesTest& t) { t.Edit("catalog_main.json", [](Json& j) { j[0]["Custom"] = Json::object(); }); },
                  "catalog_main.json: truck_daf_xf_018: unknown key \"Custom\""},
        FileFault{"FractionalPrice",
                  [](SeedFilesTest& t) {
                      // Still a valid JSON number, so it passes parsing and is refused only
                      // because prices must be whole.
                      t.Edit("stores.json", [](Json& j) { j["store_paint"][0]["Prices"]["CM"] = 10.5; });
                  },
                  "stores.json: store_paint: paint_ffffff_solid_015: Prices CM must be a whole number"},
        FileFault{"TitleDataNotAnObject",
                  [](SeedFilesTest& t) { WriteText(t.File("title_data/VipData.json"), "[]"); },
                  "title_data/VipData.json: must be a JSON object"},
        FileFault{"StrayFileInTitleData",
                  [](SeedFilesTest& t) { WriteText(t.File("title_data/VipData.txt"), "{}"); },
                  "title_data/VipData.txt: not a .json file"},
        FileFault{"TitleKeyMissing", [](SeedFilesTest& t) { fs::remove(t.File("title_data/AdRule.json")); },
                  "title_data/AdRule.json: missing; the game reads this key"},
        FileFault{"StoreMissing", [](SeedFilesTest& t) { t.Edit("stores.json", [](Json& j) { j.erase("store_weapon"); }); },
                  "stores.json: store_weapon: missing; the game reads this store at start-up"},
        FileFault{"StarterNotFirstEuropeanTruck",
                  [](SeedFilesTest& t) {
                      // This truck is in the shipped catalogue, so the id itself is valid; it is
                      // refused because the starter must be the first European truck in
                      // store_truck.
                      t.Edit("config.json", [](Json& j) { j["starterTruckItemId"] = "truck_hyundai_trago_003"; });
                  },
                  "is not the first European truck of store_truck (truck_daf_xf_018)"},
        FileFault{"FactoryPartNotSold",
                  [](SeedFilesTest& t) {
                      t.Edit("stores.json", [](Json& j) {
                          // Takes the first horn, horn_000, out of the store while the catalogue
                          // keeps it. The truck's HornId still points to a known item, but one
                          // that can no longer be bought.
                          auto& horns = j["store_horn"];
                          horns.erase(horns.begin());
                      });
                  },
                  "truck_daf_xf_018: factory part \"horn_000\" (HornId) is not sold in store_horn"}),
    [](const testing::TestParamInfo<FileFault>& info) { return std::string(info.param.name); });

// A missing file is reported once, not again for every reference into it; other files are still checked.
TEST_F(SeedFilesTest, AMissingFileIsReportedWithoutEchoes) {
    fs::remove(File("catalog_main.json"));
    // A second, unrelated fault, to show that checking goes on after the missing catalogue.
    WriteText(File("title_data/AdRule.json"), "{");
    const SeedLoadResult result = Load();
    EXPECT_FALSE(result.seed);
    // Compares the complete list, so one extra message about an item that cannot be found would
    // fail the test. It also fixes the order of the two messages.
    EXPECT_EQ(result.errors,
              (std::vector<std::string>{"catalog_main.json: missing", "title_data/AdRule.json: not valid JSON"}));
}

TEST_F(SeedFilesTest, ConfigKeysLeftOutTakeTheirDefaults) {
    // An empty object is a valid config: no key is required, but the file itself must be there.
    WriteText(File("config.json"), "{}");
    const SeedLoadResult result = Load();
    ASSERT_TRUE(result.seed) << Joined(result.errors);
    const BackendConfig& config = result.seed->config;
    EXPECT_EQ(config.starterTruckItemId, "truck_daf_xf_018");  // the first truck of the truck store
    EXPECT_EQ(config.starterBalances, (std::vector<CurrencyAmount>{{"CM", 30000}, {"DM", 20}, {"TC", 0}}));
    EXPECT_EQ(config.starterCharacterItemIds, (std::vector<std::string>{"character_male_000", "character_female_000"}));
    EXPECT_EQ(config.starterGameTime, (Json{{"Hour", 8}, {"Day", 1}, {"Month", 1}, {"Year", 2024}}));
    EXPECT_EQ(config.stancePrice, (std::vector<CurrencyAmount>{{"CM", 2000}}));
    // 1440 minutes is 24 hours.
    EXPECT_EQ(config.sessionLifetimeMinutes, 1440);
    // The hub is off unless the config turns it on, which the shipped one does.
    EXPECT_FALSE(config.hubEnabled);
}

TEST_F(SeedFilesTest, FaultsInSeveralFilesAreAllListed) {
    // Only level 11 may be reported for this file, so the shipped rules must cover the levels up
    // to 10. Extending them means raising this number.
    Edit("title_data/VipData.json", [](Json& j) { j["MaxLevel"] = 11; });
    Edit("stores.json", [](Json& j) { j["store_led"].push_back({{"ItemId", "led_999"}, {"Prices", {{"CM", 1}}}}); });
    // Valid JSON of the wrong kind: an object where a list of news is expected.
    WriteText(File("title_news.json"), "{}");
    const SeedLoadResult result = Load();
    EXPECT_FALSE(result.seed);
    // One error from each of the three damaged files; a fault in one must neither hide nor
    // multiply those in the others.
    EXPECT_EQ(result.errors.size(), 3u) << Joined(result.errors);
    EXPECT_TRUE(Mentions(result.errors, "title_data/VipData.json: level 11 has no rule"));
    EXPECT_TRUE(Mentions(result.errors, "stores.json: store_led: led_999: not in the catalogue"));
    EXPECT_TRUE(Mentions(result.errors, "title_news.json: must be a list of news objects"));
}

}  // namespace
