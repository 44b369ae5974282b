// The backend's shipped seed read the way the game reads it: title data and catalogue custom data with the
// game's own records, prices with the game's price rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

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
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/content/ExperienceRule.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/economy/EconomyAccessoryFanData.h"
#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyLuckySpinData.h"
#include "models/economy/EconomyNoAdsData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyPriceRule.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelJson.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::service::CurrencyAmount;
using platform::backend::service::Json;
using platform::backend::service::LoadSeed;
using platform::backend::service::DefaultSeedFolder;
using platform::backend::service::SeedContent;

// Keys of `text` that the record read from it does not have: the reader skips them silently, so a misspelt key
// would lose its value.
void CollectUnknownKeys(const Json& text, const Json& record, const std::string& at, std::vector<std::string>& out) {
    // Walks both trees side by side and compares keys, not values. For {"a": {"b": 1}} against
    // {"a": {"c": 0}} it adds "a.b" to `out`. Two scalars, or an object facing an array, add
    // nothing and end that branch.
    if (text.is_object() && record.is_object()) {
        for (const auto& [key, value] : text.items()) {
            // A missing key is reported once and its value is not entered, so a whole unknown
            // object gives one entry rather than one for each of its fields.
            if (!record.contains(key))
                out.push_back(at + key);
            else
                CollectUnknownKeys(value, record[key], at + key + ".", out);
        }
    } else if (text.is_array() && record.is_array()) {
        // Elements are paired by position up to the shorter length, and the index becomes part of
        // the path, as in "list.0.id". A difference in length is not reported.
        for (std::size_t i = 0; i < text.size() && i < record.size(); ++i)
            CollectUnknownKeys(text[i], record[i], at + std::to_string(i) + ".", out);
    }
}

// Reads a text as the game's record R; the failure, or an empty text when it reads whole.
using Check = std::function<std::string(const std::string&)>;

// Hides the record type behind one function type, so checks for different records fit in one map.
// The check reads the text into R, writes R back out and looks for source keys that did not
// survive the round trip. This relies on the writer putting out the key of a field that was read.
template <class R>
Check ReadsAs() {
    return [](const std::string& text) -> std::string {
        const auto result = M::ModelJson::Read<R>(text);
        if (!result) return "does not read: " + result.Error();
        // A successful read can still hold a null pointer, which has to be caught before the
        // record is dereferenced for writing.
        if (!result.Value()) return "reads as null";
        std::vector<std::string> unknown;
        CollectUnknownKeys(Json::parse(text), Json::parse(M::ModelJson::Write(*result.Value())), "", unknown);
        // Joins the unknown keys into one message, so a single run names them together. With none
        // found it stays empty, which is what the tests compare against.
        std::string error;
        for (const std::string& key : unknown) error += " unknown key " + key;
        return error;
    };
}

// For tests that go on to use the record's fields. The expectation does not stop the test, so
// callers assert on the returned pointer before they follow it.
template <class R>
std::shared_ptr<R> Read(const std::string& text) {
    auto result = M::ModelJson::Read<R>(text);
    EXPECT_TRUE(result) << result.Error();
    return result.Value();
}

// Turns a seed price list into the code-to-amount table the game's price rule takes. Amounts are
// cast to unsigned 32 bits, so a price keeps its value only between 0 and 4294967295.
M::Map<std::uint32_t> PriceTable(const std::vector<CurrencyAmount>& prices) {
    M::OrderedMap<std::uint32_t> table;
    for (const CurrencyAmount& price : prices) table.Set(price.code, static_cast<std::uint32_t>(price.amount));
    return table;
}

// Loads the shipped seed once for the whole suite and shares it between the tests. They reach it
// through Seed(), which is const, so one test cannot change what the next one reads.
class BackendSeedTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto result = LoadSeed(DefaultSeedFolder());
        // A failed load leaves seed_ null and shows the first load error. The list is tested for
        // emptiness first because front() on an empty vector is undefined.
        ASSERT_TRUE(result.seed) << (result.errors.empty() ? "" : result.errors.front());
        seed_ = new SeedContent(std::move(*result.seed));
    }
    static void TearDownTestSuite() {
        delete seed_;
        // Clearing the pointer keeps the freed seed from being reached and leaves the suite ready
        // to be set up again in the same process.
        seed_ = nullptr;
    }

    static const SeedContent& Seed() { return *seed_; }

    // The price comes from the store's listing, not from the catalogue. An unknown store and an
    // item the store does not list both give null, so callers assert on the result before reading
    // its currency or amount.
    static std::shared_ptr<M::JovCurrency> SalePrice(const std::string& storeId, const std::string& itemId) {
        const auto* store = Seed().FindStore(storeId);
        const auto* item = store ? store->Find(itemId) : nullptr;
        if (!item) return nullptr;
        return M::EconomyPriceRule::SalePrice(PriceTable(item->prices));
    }

    // A currency without a starter balance counts as 0, so a price above 0 in that currency is
    // then not affordable.
    static std::int64_t StartingBalance(const std::string& code) {
        for (const CurrencyAmount& balance : Seed().config.starterBalances)
            if (balance.code == code) return balance.amount;
        return 0;
    }

    static inline SeedContent* seed_ = nullptr;
};

TEST_F(BackendSeedTest, EveryTitleDataKeyReadsAsTheGamesRecord) {
    const std::map<std::string, Check> records{
        {"Achievement", ReadsAs<M::ContentAchievement>()},
        {"AdRule", ReadsAs<M::ContentAdRule>()},
        {"AllCityData", ReadsAs<M::ContentAllCity>()},
        {"AllVillageData", ReadsAs<M::ContentAllVillage>()},
        {"DailyLogin", ReadsAs<M::ContentDailyLogin>()},
        {"EventLevelData", ReadsAs<M::ContentEventLevelData>()},
        {"ExperienceRule", ReadsAs<M::ExperienceRule>()},
        {"ExploredMapRule", ReadsAs<M::ContentExploredMapRule>()},
        {"GamePlayData", ReadsAs<M::ContentGamePlay>()},
        {"LuckyWheelReward", ReadsAs<M::ContentLuckyWheelReward>()},
        {"SocialMediaFollow", ReadsAs<M::ContentSocialMediaFollow>()},
        {"TimeData", ReadsAs<M::ContentTimeData>()},
        {"TruckSpec", ReadsAs<M::ContentTruckSpec>()},
        {"TruckUpgradeRule", ReadsAs<M::TruckUpgradeRule>()},
        {"VersionData", ReadsAs<M::ContentVersion>()},
        {"ViolationData", ReadsAs<M::ContentViolationData>()},
        {"VipData", ReadsAs<M::ContentVIP>()},
    };
    // The loop follows the seed's keys, not the map's: a new title data key needs an entry above,
    // while an entry whose key the seed lacks is not used.
    for (const auto& [key, text] : Seed().titleData) {
        if (key == "RemoteConfigTitle") {
            // Read by public field name into the remote configuration; no record of the contract holds it.
            const Json json = Json::parse(text);
            // testFloat accepts a whole number too, since JSON may write 1 for 1.0. testInt is
            // stricter: 1.0 is not an integer to the parser.
            EXPECT_TRUE(json["testInt"].is_number_integer() && json["testString"].is_string() &&
                        json["testBool"].is_boolean() && json["testFloat"].is_number() &&
                        json["onlineButtonEnabled"].is_boolean())
                << text;
            continue;
        }
        const auto record = records.find(key);
        // This has to be fatal because the iterator is dereferenced next. A text that fails its
        // check does not stop the loop, so the remaining keys are still tested.
        ASSERT_NE(record, records.end()) << "no record is known for title data " << key;
        EXPECT_EQ(record->second(text), "") << "title data " << key;
    }
}

TEST_F(BackendSeedTest, EveryCatalogueCustomDataReadsAsItsKindsRecord) {
    // Keyed by the item's class, not its id; two classes may share a record, as SpecialOffer and
    // ProPack do.
    const std::map<std::string, Check> records{
        {"Truck", ReadsAs<M::EconomyTruckData>()},
        {"Paint", ReadsAs<M::EconomyPaintData>()},
        {"RimFrontLine", ReadsAs<M::EconomyRimFrontLineData>()},
        {"AccessoryConsole", ReadsAs<M::EconomyAccessoryConsoleData>()},
        {"AccessoryWindow", ReadsAs<M::EconomyAccessoryWindowData>()},
        {"AccessoryLeftWindow", ReadsAs<M::EconomyAccessoryLeftWindowData>()},
        {"AccessoryWindshield", ReadsAs<M::EconomyAccessoryWindshieldData>()},
        {"AccessoryFan", ReadsAs<M::EconomyAccessoryFanData>()},
        {"AccessoryEmoji", ReadsAs<M::EconomyAccessoryEmojiData>()},
        {"BarBull", ReadsAs<M::EconomyBarBullData>()},
        {"BodyKit", ReadsAs<M::EconomyBodyKitData>()},
        {"WindowTint", ReadsAs<M::EconomyWindowTintData>()},
        {"Vinyl", ReadsAs<M::EconomyVinylData>()},
        {"Horn", ReadsAs<M::EconomyHornData>()},
        {"Led", ReadsAs<M::EconomyLedData>()},
        {"Interior", ReadsAs<M::EconomyInteriorData>()},
        {"Character", ReadsAs<M::EconomyCharacterData>()},
        {"SpecialOffer", ReadsAs<M::EconomyBundleData>()},
        {"ProPack", ReadsAs<M::EconomyBundleData>()},
        {"BoostNoAds", ReadsAs<M::EconomyNoAdsData>()},
    };
    for (const auto& item : Seed().catalogue) {
        // The usual check would report that key as unknown, so here it is enough that the text
        // reads.
        if (item.itemClass == "LuckyWheelSpin") {
            // Its only key is the service's use count; the game's record has no fields.
            EXPECT_TRUE(M::ModelJson::Read<M::EconomyLuckySpinData>(item.customData.dump())) << item.itemId;
            continue;
        }
        const auto record = records.find(item.itemClass);
        // Unlike title data, a class without a record is allowed as long as its items carry no
        // custom data. Giving such a class data means adding its record to the map.
        if (record == records.end()) {
            EXPECT_TRUE(item.customData.is_null()) << item.itemId << ": the game reads no custom data of a "
                                                   << item.itemClass;
            continue;
        }
        EXPECT_EQ(record->second(item.customData.dump()), "") << item.itemId;
    }
}

TEST_F(BackendSeedTest, EveryPricedStoreItemHasASalePriceByTheGamesRule) {
    for (const auto& store : Seed().stores)
        for (const auto& item : store.items) {
            if (item.prices.empty()) {
                // Only the wheel is listed without a price: it is spun, never bought.
                EXPECT_EQ(store.storeId, "store_lucky") << item.itemId;
                // An empty price list has nothing to give the price rule, so the item is done once
                // its store is checked.
                continue;
            }
            // Asks whether the rule finds any price at all; the currency and the amount are left
            // to the tests below.
            EXPECT_TRUE(M::EconomyPriceRule::SalePrice(PriceTable(item.prices))) << store.storeId << " " << item.itemId;
        }
}

TEST_F(BackendSeedTest, TheStarterTruckIsEuropeanAndPricedInCash) {
    const std::string& starter = Seed().config.starterTruckItemId;
    const auto* truck = Seed().FindItem(starter);
    ASSERT_TRUE(truck);
    const auto data = Read<M::EconomyTruckData>(truck->customData.dump());
    ASSERT_TRUE(data && data->RegionTypeList);
    // The truck may list other regions as well; one Europe entry is enough.
    EXPECT_NE(std::find(data->RegionTypeList->begin(), data->RegionTypeList->end(), M::RegionType::Europe),
              data->RegionTypeList->end());
    // The truck must also be on sale in the truck store, although the player is given it at the
    // start.
    const auto price = SalePrice("store_truck", starter);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->CurrencyCode, M::CurrencyCode::CM);
}

TEST_F(BackendSeedTest, TheTutorialTruckIsAffordableWithTheStartingCash) {
    const auto price = SalePrice("store_truck", "truck_hyundai_trago_003");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->CurrencyCode, M::CurrencyCode::CM);
    // The amount is widened to the balance's signed 64-bit type, so both sides compare alike. A
    // price equal to the balance passes: 5000 against 5000 is still affordable.
    EXPECT_LE(std::int64_t{price->Amount}, StartingBalance("CM"));
}

TEST_F(BackendSeedTest, TheDailyLoginCampaignRunsNowAndEndsWithATruck) {
    const std::string* text = Seed().FindTitleData("DailyLogin");
    ASSERT_TRUE(text);
    const auto content = Read<M::ContentDailyLogin>(*text);
    ASSERT_TRUE(content && content->dailyLoginList && content->activeDailyLoginId);
    // The active campaign is found by its id, so its place in the list does not matter. An id that
    // matches no campaign gives end(), which the next assertion stops before it is dereferenced.
    const auto campaign = std::find_if(content->dailyLoginList->begin(), content->dailyLoginList->end(),
                                       [&](const auto& c) { return c->dailyLoginId == content->activeDailyLoginId; });
    ASSERT_NE(campaign, content->dailyLoginList->end());
    // This is the real clock, cut to whole milliseconds, so the result depends on the day the test
    // runs: it passes from the campaign's start to its end, both included.
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    EXPECT_LE((*campaign)->startTime->ToDateTime(), now);
    EXPECT_GE((*campaign)->endTime->ToDateTime(), now);

    // The exact size makes back() the entry for day 28 and also rules out calling it on an empty
    // list.
    ASSERT_EQ((*campaign)->dailyLoginDataList->size(), 28u);
    const auto& last = (*campaign)->dailyLoginDataList->back();
    ASSERT_TRUE(last->prizeList && !last->prizeList->empty());
    // Looks at the first prize of the last day; any further prizes that day are not checked.
    const auto& prize = last->prizeList->front();
    EXPECT_EQ(prize->DailyLoginPrizeType, M::DailyLoginPrizeType::Truck);
    ASSERT_TRUE(prize->ItemId);
    // Looking the prize up in the truck store ties the campaign to a truck that is really on sale,
    // and the currency check below requires that it is one priced in DM, unlike the starter truck.
    const auto price = SalePrice("store_truck", *prize->ItemId);
    ASSERT_TRUE(price) << *prize->ItemId;
    EXPECT_EQ(price->CurrencyCode, M::CurrencyCode::DM);
}

}  // namespace
